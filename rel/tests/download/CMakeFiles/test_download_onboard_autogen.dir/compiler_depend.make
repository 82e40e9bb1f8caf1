# Empty custom commands generated dependencies file for test_download_onboard_autogen.
# This may be replaced when dependencies are built.
