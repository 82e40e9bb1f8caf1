# Empty dependencies file for test_mainwindow_rules.
# This may be replaced when dependencies are built.
