# Empty custom commands generated dependencies file for test_store_full_disk_autogen.
# This may be replaced when dependencies are built.
