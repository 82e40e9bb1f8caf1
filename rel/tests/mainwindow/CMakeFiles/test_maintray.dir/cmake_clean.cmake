file(REMOVE_RECURSE
  "../../bin/test_maintray"
  "../../bin/test_maintray.pdb"
  "CMakeFiles/test_maintray_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_maintray_autogen.dir/ParseCache.txt"
  "test_maintray_autogen"
  "CMakeFiles/test_maintray.dir/test_maintray_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_maintray.dir/test_maintray_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_maintray.dir/tst_maintray.cpp.o"
  "CMakeFiles/test_maintray.dir/tst_maintray.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_maintray.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
