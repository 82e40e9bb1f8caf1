# Empty custom commands generated dependencies file for zeblin-imagegen_autogen.
# This may be replaced when dependencies are built.
