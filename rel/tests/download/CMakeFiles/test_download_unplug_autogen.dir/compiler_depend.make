# Empty custom commands generated dependencies file for test_download_unplug_autogen.
# This may be replaced when dependencies are built.
