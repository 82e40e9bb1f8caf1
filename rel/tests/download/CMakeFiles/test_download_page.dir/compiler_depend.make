# Empty compiler generated dependencies file for test_download_page.
# This may be replaced when dependencies are built.
