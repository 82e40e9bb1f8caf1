# Empty dependencies file for zeblin_resources.
# This may be replaced when dependencies are built.
