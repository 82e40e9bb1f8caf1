# Empty custom commands generated dependencies file for test_macro_dialog_autogen.
# This may be replaced when dependencies are built.
