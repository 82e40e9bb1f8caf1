# Empty dependencies file for test_trigger_travelbar.
# This may be replaced when dependencies are built.
