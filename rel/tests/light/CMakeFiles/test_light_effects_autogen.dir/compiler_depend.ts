# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for test_light_effects_autogen.
