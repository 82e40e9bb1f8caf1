# Empty compiler generated dependencies file for test_registry_scenarios.
# This may be replaced when dependencies are built.
