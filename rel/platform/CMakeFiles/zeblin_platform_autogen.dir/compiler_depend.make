# Empty custom commands generated dependencies file for zeblin_platform_autogen.
# This may be replaced when dependencies are built.
