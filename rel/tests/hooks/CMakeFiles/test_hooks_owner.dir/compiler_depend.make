# Empty compiler generated dependencies file for test_hooks_owner.
# This may be replaced when dependencies are built.
