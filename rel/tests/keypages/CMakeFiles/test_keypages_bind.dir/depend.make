# Empty dependencies file for test_keypages_bind.
# This may be replaced when dependencies are built.
