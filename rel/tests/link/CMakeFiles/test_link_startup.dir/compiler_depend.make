# Empty compiler generated dependencies file for test_link_startup.
# This may be replaced when dependencies are built.
