# Empty custom commands generated dependencies file for zeblin_resources_autogen.
# This may be replaced when dependencies are built.
