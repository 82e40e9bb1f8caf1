# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for test_keyassign_capture_x11_autogen.
