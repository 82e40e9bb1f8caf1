# Empty dependencies file for test_devicepage_shots.
# This may be replaced when dependencies are built.
