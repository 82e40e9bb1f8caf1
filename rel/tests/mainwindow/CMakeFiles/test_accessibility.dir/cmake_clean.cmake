file(REMOVE_RECURSE
  "../../bin/test_accessibility"
  "../../bin/test_accessibility.pdb"
  "CMakeFiles/test_accessibility_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_accessibility_autogen.dir/ParseCache.txt"
  "test_accessibility_autogen"
  "CMakeFiles/test_accessibility.dir/test_accessibility_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_accessibility.dir/test_accessibility_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_accessibility.dir/tst_accessibility.cpp.o"
  "CMakeFiles/test_accessibility.dir/tst_accessibility.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_accessibility.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
