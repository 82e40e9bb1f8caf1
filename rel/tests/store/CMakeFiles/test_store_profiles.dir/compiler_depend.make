# Empty compiler generated dependencies file for test_store_profiles.
# This may be replaced when dependencies are built.
