# Empty compiler generated dependencies file for test_store_full_disk.
# This may be replaced when dependencies are built.
