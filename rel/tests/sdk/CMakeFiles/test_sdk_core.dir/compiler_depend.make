# Empty compiler generated dependencies file for test_sdk_core.
# This may be replaced when dependencies are built.
