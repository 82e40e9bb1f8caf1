# Empty dependencies file for test_accessibility.
# This may be replaced when dependencies are built.
