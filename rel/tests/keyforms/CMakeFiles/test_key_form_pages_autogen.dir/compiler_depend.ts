# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for test_key_form_pages_autogen.
