# Empty custom commands generated dependencies file for test_keypages_radio_autogen.
# This may be replaced when dependencies are built.
