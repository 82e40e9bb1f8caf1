# Empty custom commands generated dependencies file for test_key_form_download_autogen.
# This may be replaced when dependencies are built.
