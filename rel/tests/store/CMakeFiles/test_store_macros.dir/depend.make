# Empty dependencies file for test_store_macros.
# This may be replaced when dependencies are built.
