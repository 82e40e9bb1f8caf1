# Empty dependencies file for tst_resources.
# This may be replaced when dependencies are built.
