file(REMOVE_RECURSE
  "../../bin/test_download_page"
  "../../bin/test_download_page.pdb"
  "CMakeFiles/test_download_page_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_download_page_autogen.dir/ParseCache.txt"
  "test_download_page_autogen"
  "CMakeFiles/test_download_page.dir/test_download_page_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_download_page.dir/test_download_page_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_download_page.dir/tst_pagesettings.cpp.o"
  "CMakeFiles/test_download_page.dir/tst_pagesettings.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_download_page.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
