# Empty dependencies file for test_profiles_device_page.
# This may be replaced when dependencies are built.
