# Empty custom commands generated dependencies file for test_trigger_shots_autogen.
# This may be replaced when dependencies are built.
