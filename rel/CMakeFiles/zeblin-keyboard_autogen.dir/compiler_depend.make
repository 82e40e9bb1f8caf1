# Empty custom commands generated dependencies file for zeblin-keyboard_autogen.
# This may be replaced when dependencies are built.
