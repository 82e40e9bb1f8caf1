# Empty compiler generated dependencies file for test_music_page.
# This may be replaced when dependencies are built.
