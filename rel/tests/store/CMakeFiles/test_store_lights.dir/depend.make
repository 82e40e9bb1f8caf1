# Empty dependencies file for test_store_lights.
# This may be replaced when dependencies are built.
