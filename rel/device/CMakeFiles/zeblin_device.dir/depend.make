# Empty dependencies file for zeblin_device.
# This may be replaced when dependencies are built.
