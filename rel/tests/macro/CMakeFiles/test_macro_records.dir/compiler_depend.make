# Empty compiler generated dependencies file for test_macro_records.
# This may be replaced when dependencies are built.
