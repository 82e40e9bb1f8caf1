# Empty dependencies file for zeblin_core.
# This may be replaced when dependencies are built.
