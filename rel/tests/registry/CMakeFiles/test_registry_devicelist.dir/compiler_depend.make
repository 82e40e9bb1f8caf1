# Empty compiler generated dependencies file for test_registry_devicelist.
# This may be replaced when dependencies are built.
