# Empty dependencies file for tst_datamanager.
# This may be replaced when dependencies are built.
