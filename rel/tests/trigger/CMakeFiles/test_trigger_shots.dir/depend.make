# Empty dependencies file for test_trigger_shots.
# This may be replaced when dependencies are built.
