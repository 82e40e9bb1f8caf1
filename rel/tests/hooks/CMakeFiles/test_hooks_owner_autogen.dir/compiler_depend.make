# Empty custom commands generated dependencies file for test_hooks_owner_autogen.
# This may be replaced when dependencies are built.
