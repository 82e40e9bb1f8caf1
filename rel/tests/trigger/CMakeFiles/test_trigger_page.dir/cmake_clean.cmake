file(REMOVE_RECURSE
  "../../bin/test_trigger_page"
  "../../bin/test_trigger_page.pdb"
  "CMakeFiles/test_trigger_page_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_trigger_page_autogen.dir/ParseCache.txt"
  "test_trigger_page_autogen"
  "CMakeFiles/test_trigger_page.dir/test_trigger_page_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_trigger_page.dir/test_trigger_page_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_trigger_page.dir/tst_triggerpage.cpp.o"
  "CMakeFiles/test_trigger_page.dir/tst_triggerpage.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_trigger_page.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
