# Empty dependencies file for test_hooks_procedure.
# This may be replaced when dependencies are built.
