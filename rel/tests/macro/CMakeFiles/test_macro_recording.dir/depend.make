# Empty dependencies file for test_macro_recording.
# This may be replaced when dependencies are built.
