file(REMOVE_RECURSE
  "../../bin/test_names"
  "../../bin/test_names.pdb"
  "CMakeFiles/test_names_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_names_autogen.dir/ParseCache.txt"
  "test_names_autogen"
  "CMakeFiles/test_names.dir/test_names_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_names.dir/test_names_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_names.dir/tst_names.cpp.o"
  "CMakeFiles/test_names.dir/tst_names.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_names.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
