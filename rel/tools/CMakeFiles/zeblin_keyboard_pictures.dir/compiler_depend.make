# Empty custom commands generated dependencies file for zeblin_keyboard_pictures.
# This may be replaced when dependencies are built.
