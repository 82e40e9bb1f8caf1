# Empty custom commands generated dependencies file for test_light_effects_autogen.
# This may be replaced when dependencies are built.
