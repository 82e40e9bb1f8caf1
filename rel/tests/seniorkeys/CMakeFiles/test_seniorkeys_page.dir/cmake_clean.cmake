file(REMOVE_RECURSE
  "../../bin/test_seniorkeys_page"
  "../../bin/test_seniorkeys_page.pdb"
  "CMakeFiles/test_seniorkeys_page_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_seniorkeys_page_autogen.dir/ParseCache.txt"
  "test_seniorkeys_page_autogen"
  "CMakeFiles/test_seniorkeys_page.dir/test_seniorkeys_page_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_seniorkeys_page.dir/test_seniorkeys_page_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_seniorkeys_page.dir/tst_seniorkeyspage.cpp.o"
  "CMakeFiles/test_seniorkeys_page.dir/tst_seniorkeyspage.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_seniorkeys_page.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
