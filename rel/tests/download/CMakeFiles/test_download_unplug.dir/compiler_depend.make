# Empty compiler generated dependencies file for test_download_unplug.
# This may be replaced when dependencies are built.
