file(REMOVE_RECURSE
  "../../bin/test_link_hall_reports"
  "../../bin/test_link_hall_reports.pdb"
  "CMakeFiles/test_link_hall_reports_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_link_hall_reports_autogen.dir/ParseCache.txt"
  "test_link_hall_reports_autogen"
  "CMakeFiles/test_link_hall_reports.dir/test_link_hall_reports_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_link_hall_reports.dir/test_link_hall_reports_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_link_hall_reports.dir/tst_hallreports.cpp.o"
  "CMakeFiles/test_link_hall_reports.dir/tst_hallreports.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_link_hall_reports.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
