# Empty custom commands generated dependencies file for test_trigger_page_device_autogen.
# This may be replaced when dependencies are built.
