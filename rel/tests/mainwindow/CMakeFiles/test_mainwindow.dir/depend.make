# Empty dependencies file for test_mainwindow.
# This may be replaced when dependencies are built.
