# Empty custom commands generated dependencies file for test_music_levels_autogen.
# This may be replaced when dependencies are built.
