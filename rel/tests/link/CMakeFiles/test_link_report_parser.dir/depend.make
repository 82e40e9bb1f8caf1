# Empty dependencies file for test_link_report_parser.
# This may be replaced when dependencies are built.
