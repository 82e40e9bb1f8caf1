# Empty custom commands generated dependencies file for test_link_report_parser_autogen.
# This may be replaced when dependencies are built.
