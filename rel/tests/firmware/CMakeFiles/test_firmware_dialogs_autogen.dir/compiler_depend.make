# Empty custom commands generated dependencies file for test_firmware_dialogs_autogen.
# This may be replaced when dependencies are built.
