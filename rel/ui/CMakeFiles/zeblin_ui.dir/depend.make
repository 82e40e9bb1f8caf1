# Empty dependencies file for zeblin_ui.
# This may be replaced when dependencies are built.
