# Empty custom commands generated dependencies file for test_download_page_autogen.
# This may be replaced when dependencies are built.
