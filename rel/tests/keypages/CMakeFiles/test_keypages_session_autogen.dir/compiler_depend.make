# Empty custom commands generated dependencies file for test_keypages_session_autogen.
# This may be replaced when dependencies are built.
