# Empty dependencies file for test_link_pckeys.
# This may be replaced when dependencies are built.
