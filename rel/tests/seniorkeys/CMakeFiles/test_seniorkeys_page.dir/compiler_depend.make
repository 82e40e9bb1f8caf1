# Empty compiler generated dependencies file for test_seniorkeys_page.
# This may be replaced when dependencies are built.
