file(REMOVE_RECURSE
  "../../bin/test_seniorkeys_picker"
  "../../bin/test_seniorkeys_picker.pdb"
  "CMakeFiles/test_seniorkeys_picker_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_seniorkeys_picker_autogen.dir/ParseCache.txt"
  "test_seniorkeys_picker_autogen"
  "CMakeFiles/test_seniorkeys_picker.dir/test_seniorkeys_picker_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_seniorkeys_picker.dir/test_seniorkeys_picker_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_seniorkeys_picker.dir/tst_allkeyspicker.cpp.o"
  "CMakeFiles/test_seniorkeys_picker.dir/tst_allkeyspicker.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_seniorkeys_picker.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
