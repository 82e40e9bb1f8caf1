file(REMOVE_RECURSE
  "../../bin/test_macro_editing"
  "../../bin/test_macro_editing.pdb"
  "CMakeFiles/test_macro_editing_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_macro_editing_autogen.dir/ParseCache.txt"
  "test_macro_editing_autogen"
  "CMakeFiles/test_macro_editing.dir/test_macro_editing_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_macro_editing.dir/test_macro_editing_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_macro_editing.dir/tst_macroediting.cpp.o"
  "CMakeFiles/test_macro_editing.dir/tst_macroediting.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_macro_editing.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
