# Empty custom commands generated dependencies file for test_store_macros_autogen.
# This may be replaced when dependencies are built.
