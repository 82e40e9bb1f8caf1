# Empty compiler generated dependencies file for test_key_form_pages.
# This may be replaced when dependencies are built.
