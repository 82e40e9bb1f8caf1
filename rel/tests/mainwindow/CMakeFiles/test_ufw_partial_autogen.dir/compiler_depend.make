# Empty custom commands generated dependencies file for test_ufw_partial_autogen.
# This may be replaced when dependencies are built.
