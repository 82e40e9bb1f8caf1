file(REMOVE_RECURSE
  "../../bin/test_store_macros"
  "../../bin/test_store_macros.pdb"
  "CMakeFiles/test_store_macros_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_store_macros_autogen.dir/ParseCache.txt"
  "test_store_macros_autogen"
  "CMakeFiles/test_store_macros.dir/test_store_macros_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_store_macros.dir/test_store_macros_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_store_macros.dir/tst_storemacros.cpp.o"
  "CMakeFiles/test_store_macros.dir/tst_storemacros.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_store_macros.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
