# Empty compiler generated dependencies file for test_firmware_dialogs.
# This may be replaced when dependencies are built.
