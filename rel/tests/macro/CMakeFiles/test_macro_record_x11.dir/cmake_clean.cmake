file(REMOVE_RECURSE
  "../../bin/test_macro_record_x11"
  "../../bin/test_macro_record_x11.pdb"
  "CMakeFiles/test_macro_record_x11_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_macro_record_x11_autogen.dir/ParseCache.txt"
  "test_macro_record_x11_autogen"
  "CMakeFiles/test_macro_record_x11.dir/test_macro_record_x11_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_macro_record_x11.dir/test_macro_record_x11_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_macro_record_x11.dir/tst_macrorecordx11.cpp.o"
  "CMakeFiles/test_macro_record_x11.dir/tst_macrorecordx11.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_macro_record_x11.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
