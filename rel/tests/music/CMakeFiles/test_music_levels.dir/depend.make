# Empty dependencies file for test_music_levels.
# This may be replaced when dependencies are built.
