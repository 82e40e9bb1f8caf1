# Empty custom commands generated dependencies file for test_key_form_pages_autogen.
# This may be replaced when dependencies are built.
