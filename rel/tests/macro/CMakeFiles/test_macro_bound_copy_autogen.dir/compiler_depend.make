# Empty custom commands generated dependencies file for test_macro_bound_copy_autogen.
# This may be replaced when dependencies are built.
