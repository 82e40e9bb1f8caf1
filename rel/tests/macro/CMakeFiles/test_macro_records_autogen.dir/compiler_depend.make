# Empty custom commands generated dependencies file for test_macro_records_autogen.
# This may be replaced when dependencies are built.
