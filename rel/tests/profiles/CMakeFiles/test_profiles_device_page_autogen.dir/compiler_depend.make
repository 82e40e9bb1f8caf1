# Empty custom commands generated dependencies file for test_profiles_device_page_autogen.
# This may be replaced when dependencies are built.
