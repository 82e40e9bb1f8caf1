# Empty dependencies file for test_registry_udevmapping.
# This may be replaced when dependencies are built.
