# Empty dependencies file for test_trigger_page.
# This may be replaced when dependencies are built.
