file(REMOVE_RECURSE
  "../../bin/test_mainwindow_rules"
  "../../bin/test_mainwindow_rules.pdb"
  "CMakeFiles/test_mainwindow_rules_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_mainwindow_rules_autogen.dir/ParseCache.txt"
  "test_mainwindow_rules_autogen"
  "CMakeFiles/test_mainwindow_rules.dir/test_mainwindow_rules_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_mainwindow_rules.dir/test_mainwindow_rules_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_mainwindow_rules.dir/tst_mainwindowrules.cpp.o"
  "CMakeFiles/test_mainwindow_rules.dir/tst_mainwindowrules.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_mainwindow_rules.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
