# Empty dependencies file for test_light_engine.
# This may be replaced when dependencies are built.
