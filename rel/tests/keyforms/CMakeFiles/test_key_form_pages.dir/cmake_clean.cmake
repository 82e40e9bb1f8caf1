file(REMOVE_RECURSE
  "../../bin/test_key_form_pages"
  "../../bin/test_key_form_pages.pdb"
  "CMakeFiles/test_key_form_pages_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_key_form_pages_autogen.dir/ParseCache.txt"
  "test_key_form_pages_autogen"
  "CMakeFiles/test_key_form_pages.dir/test_key_form_pages_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_key_form_pages.dir/test_key_form_pages_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_key_form_pages.dir/tst_keyformpages.cpp.o"
  "CMakeFiles/test_key_form_pages.dir/tst_keyformpages.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_key_form_pages.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
