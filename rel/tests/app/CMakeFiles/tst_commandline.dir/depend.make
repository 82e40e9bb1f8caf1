# Empty dependencies file for tst_commandline.
# This may be replaced when dependencies are built.
