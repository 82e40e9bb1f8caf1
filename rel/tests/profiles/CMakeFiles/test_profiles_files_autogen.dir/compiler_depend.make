# Empty custom commands generated dependencies file for test_profiles_files_autogen.
# This may be replaced when dependencies are built.
