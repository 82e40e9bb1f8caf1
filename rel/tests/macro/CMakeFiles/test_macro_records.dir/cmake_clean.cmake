file(REMOVE_RECURSE
  "../../bin/test_macro_records"
  "../../bin/test_macro_records.pdb"
  "CMakeFiles/test_macro_records_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_macro_records_autogen.dir/ParseCache.txt"
  "test_macro_records_autogen"
  "CMakeFiles/test_macro_records.dir/test_macro_records_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_macro_records.dir/test_macro_records_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_macro_records.dir/tst_macrorecords.cpp.o"
  "CMakeFiles/test_macro_records.dir/tst_macrorecords.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_macro_records.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
