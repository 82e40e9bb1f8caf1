# Empty dependencies file for zeblin-keyboard-pictures.
# This may be replaced when dependencies are built.
