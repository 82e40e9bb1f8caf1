# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for test_store_full_disk_autogen.
