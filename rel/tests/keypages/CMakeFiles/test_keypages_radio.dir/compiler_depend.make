# Empty compiler generated dependencies file for test_keypages_radio.
# This may be replaced when dependencies are built.
