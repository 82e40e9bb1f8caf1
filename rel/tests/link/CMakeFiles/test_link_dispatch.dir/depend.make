# Empty dependencies file for test_link_dispatch.
# This may be replaced when dependencies are built.
