# Empty dependencies file for test_store_crash.
# This may be replaced when dependencies are built.
