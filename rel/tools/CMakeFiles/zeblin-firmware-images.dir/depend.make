# Empty dependencies file for zeblin-firmware-images.
# This may be replaced when dependencies are built.
