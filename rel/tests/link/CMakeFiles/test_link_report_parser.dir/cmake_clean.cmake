file(REMOVE_RECURSE
  "../../bin/test_link_report_parser"
  "../../bin/test_link_report_parser.pdb"
  "CMakeFiles/test_link_report_parser_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_link_report_parser_autogen.dir/ParseCache.txt"
  "test_link_report_parser_autogen"
  "CMakeFiles/test_link_report_parser.dir/test_link_report_parser_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_link_report_parser.dir/test_link_report_parser_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_link_report_parser.dir/tst_reportparser.cpp.o"
  "CMakeFiles/test_link_report_parser.dir/tst_reportparser.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_link_report_parser.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
