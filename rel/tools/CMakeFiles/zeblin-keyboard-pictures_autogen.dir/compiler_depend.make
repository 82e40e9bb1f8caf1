# Empty custom commands generated dependencies file for zeblin-keyboard-pictures_autogen.
# This may be replaced when dependencies are built.
