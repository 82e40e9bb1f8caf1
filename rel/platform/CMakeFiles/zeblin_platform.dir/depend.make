# Empty dependencies file for zeblin_platform.
# This may be replaced when dependencies are built.
