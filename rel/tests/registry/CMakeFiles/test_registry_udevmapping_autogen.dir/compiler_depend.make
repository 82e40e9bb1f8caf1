# Empty custom commands generated dependencies file for test_registry_udevmapping_autogen.
# This may be replaced when dependencies are built.
