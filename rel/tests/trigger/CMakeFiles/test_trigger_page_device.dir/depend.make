# Empty dependencies file for test_trigger_page_device.
# This may be replaced when dependencies are built.
