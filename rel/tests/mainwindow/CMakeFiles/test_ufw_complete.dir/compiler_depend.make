# Empty compiler generated dependencies file for test_ufw_complete.
# This may be replaced when dependencies are built.
