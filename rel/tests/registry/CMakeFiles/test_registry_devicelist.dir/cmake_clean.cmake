file(REMOVE_RECURSE
  "../../bin/test_registry_devicelist"
  "../../bin/test_registry_devicelist.pdb"
  "CMakeFiles/test_registry_devicelist_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_registry_devicelist_autogen.dir/ParseCache.txt"
  "test_registry_devicelist_autogen"
  "CMakeFiles/test_registry_devicelist.dir/test_registry_devicelist_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_registry_devicelist.dir/test_registry_devicelist_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_registry_devicelist.dir/tst_devicelist.cpp.o"
  "CMakeFiles/test_registry_devicelist.dir/tst_devicelist.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_registry_devicelist.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
