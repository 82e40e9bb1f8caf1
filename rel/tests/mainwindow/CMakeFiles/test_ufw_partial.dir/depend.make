# Empty dependencies file for test_ufw_partial.
# This may be replaced when dependencies are built.
