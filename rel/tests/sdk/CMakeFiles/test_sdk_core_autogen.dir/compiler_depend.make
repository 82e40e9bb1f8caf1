# Empty custom commands generated dependencies file for test_sdk_core_autogen.
# This may be replaced when dependencies are built.
