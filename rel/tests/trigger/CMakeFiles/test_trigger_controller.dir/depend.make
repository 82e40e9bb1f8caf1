# Empty dependencies file for test_trigger_controller.
# This may be replaced when dependencies are built.
