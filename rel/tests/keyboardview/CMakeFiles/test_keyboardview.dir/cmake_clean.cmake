file(REMOVE_RECURSE
  "../../bin/test_keyboardview"
  "../../bin/test_keyboardview.pdb"
  "CMakeFiles/test_keyboardview_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_keyboardview_autogen.dir/ParseCache.txt"
  "test_keyboardview_autogen"
  "CMakeFiles/test_keyboardview.dir/test_keyboardview_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_keyboardview.dir/test_keyboardview_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_keyboardview.dir/tst_keyboardview.cpp.o"
  "CMakeFiles/test_keyboardview.dir/tst_keyboardview.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_keyboardview.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
