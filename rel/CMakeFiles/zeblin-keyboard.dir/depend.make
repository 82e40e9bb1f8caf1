# Empty dependencies file for zeblin-keyboard.
# This may be replaced when dependencies are built.
