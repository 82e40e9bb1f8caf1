# Empty compiler generated dependencies file for test_keypages_session.
# This may be replaced when dependencies are built.
