file(REMOVE_RECURSE
  "../../bin/test_mainwindow"
  "../../bin/test_mainwindow.pdb"
  "CMakeFiles/test_mainwindow_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_mainwindow_autogen.dir/ParseCache.txt"
  "test_mainwindow_autogen"
  "CMakeFiles/test_mainwindow.dir/test_mainwindow_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_mainwindow.dir/test_mainwindow_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_mainwindow.dir/tst_mainwindow.cpp.o"
  "CMakeFiles/test_mainwindow.dir/tst_mainwindow.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_mainwindow.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
