# Empty dependencies file for test_link_hall_reports.
# This may be replaced when dependencies are built.
