# Empty custom commands generated dependencies file for test_hooks_procedure_autogen.
# This may be replaced when dependencies are built.
