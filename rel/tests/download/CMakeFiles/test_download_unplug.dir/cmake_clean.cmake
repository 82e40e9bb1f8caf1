file(REMOVE_RECURSE
  "../../bin/test_download_unplug"
  "../../bin/test_download_unplug.pdb"
  "CMakeFiles/test_download_unplug_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_download_unplug_autogen.dir/ParseCache.txt"
  "test_download_unplug_autogen"
  "CMakeFiles/test_download_unplug.dir/test_download_unplug_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_download_unplug.dir/test_download_unplug_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_download_unplug.dir/tst_downloadunplug.cpp.o"
  "CMakeFiles/test_download_unplug.dir/tst_downloadunplug.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_download_unplug.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
