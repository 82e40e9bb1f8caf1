# Empty custom commands generated dependencies file for test_mainwindow_rules_autogen.
# This may be replaced when dependencies are built.
