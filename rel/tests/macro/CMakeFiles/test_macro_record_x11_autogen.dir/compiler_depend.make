# Empty custom commands generated dependencies file for test_macro_record_x11_autogen.
# This may be replaced when dependencies are built.
