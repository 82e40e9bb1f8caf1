# Empty compiler generated dependencies file for test_music_capture.
# This may be replaced when dependencies are built.
