# Empty custom commands generated dependencies file for test_registry_devicelist_autogen.
# This may be replaced when dependencies are built.
