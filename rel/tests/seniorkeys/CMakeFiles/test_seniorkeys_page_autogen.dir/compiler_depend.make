# Empty custom commands generated dependencies file for test_seniorkeys_page_autogen.
# This may be replaced when dependencies are built.
