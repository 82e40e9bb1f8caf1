# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for test_widgets_popups_autogen.
