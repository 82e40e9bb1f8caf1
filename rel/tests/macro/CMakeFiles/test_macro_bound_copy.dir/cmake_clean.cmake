file(REMOVE_RECURSE
  "../../bin/test_macro_bound_copy"
  "../../bin/test_macro_bound_copy.pdb"
  "CMakeFiles/test_macro_bound_copy_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_macro_bound_copy_autogen.dir/ParseCache.txt"
  "test_macro_bound_copy_autogen"
  "CMakeFiles/test_macro_bound_copy.dir/test_macro_bound_copy_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_macro_bound_copy.dir/test_macro_bound_copy_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_macro_bound_copy.dir/tst_macroboundcopy.cpp.o"
  "CMakeFiles/test_macro_bound_copy.dir/tst_macroboundcopy.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_macro_bound_copy.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
