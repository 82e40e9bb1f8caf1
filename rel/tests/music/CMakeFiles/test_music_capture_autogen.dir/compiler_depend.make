# Empty custom commands generated dependencies file for test_music_capture_autogen.
# This may be replaced when dependencies are built.
