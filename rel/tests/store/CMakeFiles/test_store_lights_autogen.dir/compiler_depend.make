# Empty custom commands generated dependencies file for test_store_lights_autogen.
# This may be replaced when dependencies are built.
