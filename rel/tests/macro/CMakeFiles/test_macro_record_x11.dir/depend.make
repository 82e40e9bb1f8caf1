# Empty dependencies file for test_macro_record_x11.
# This may be replaced when dependencies are built.
