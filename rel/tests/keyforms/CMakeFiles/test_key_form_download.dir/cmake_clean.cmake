file(REMOVE_RECURSE
  "../../bin/test_key_form_download"
  "../../bin/test_key_form_download.pdb"
  "CMakeFiles/test_key_form_download_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_key_form_download_autogen.dir/ParseCache.txt"
  "test_key_form_download_autogen"
  "CMakeFiles/test_key_form_download.dir/test_key_form_download_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_key_form_download.dir/test_key_form_download_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_key_form_download.dir/tst_keyformdownload.cpp.o"
  "CMakeFiles/test_key_form_download.dir/tst_keyformdownload.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_key_form_download.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
