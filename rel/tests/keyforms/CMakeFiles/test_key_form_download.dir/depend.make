# Empty dependencies file for test_key_form_download.
# This may be replaced when dependencies are built.
