# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for test_seniorkeys_grid_autogen.
