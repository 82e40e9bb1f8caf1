# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for test_profiles_files_autogen.
