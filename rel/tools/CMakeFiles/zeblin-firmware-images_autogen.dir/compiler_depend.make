# Empty custom commands generated dependencies file for zeblin-firmware-images_autogen.
# This may be replaced when dependencies are built.
