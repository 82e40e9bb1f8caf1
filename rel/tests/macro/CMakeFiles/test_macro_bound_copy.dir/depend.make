# Empty dependencies file for test_macro_bound_copy.
# This may be replaced when dependencies are built.
