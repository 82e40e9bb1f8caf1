# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for test_link_pckeys_autogen.
