# Empty dependencies file for test_download_onboard.
# This may be replaced when dependencies are built.
