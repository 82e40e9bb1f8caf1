# Empty dependencies file for test_light_streams.
# This may be replaced when dependencies are built.
