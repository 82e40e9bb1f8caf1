# Empty custom commands generated dependencies file for test_macro_editing_autogen.
# This may be replaced when dependencies are built.
