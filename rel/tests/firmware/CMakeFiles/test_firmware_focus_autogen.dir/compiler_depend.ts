# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for test_firmware_focus_autogen.
