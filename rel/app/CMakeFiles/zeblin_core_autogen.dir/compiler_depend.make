# Empty custom commands generated dependencies file for zeblin_core_autogen.
# This may be replaced when dependencies are built.
