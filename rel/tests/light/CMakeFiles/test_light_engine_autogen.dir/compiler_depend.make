# Empty custom commands generated dependencies file for test_light_engine_autogen.
# This may be replaced when dependencies are built.
