file(REMOVE_RECURSE
  "../../bin/test_device_hidsdk"
  "../../bin/test_device_hidsdk.pdb"
  "CMakeFiles/test_device_hidsdk_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_device_hidsdk_autogen.dir/ParseCache.txt"
  "test_device_hidsdk_autogen"
  "CMakeFiles/test_device_hidsdk.dir/test_device_hidsdk_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_device_hidsdk.dir/test_device_hidsdk_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_device_hidsdk.dir/tst_hidsdk.cpp.o"
  "CMakeFiles/test_device_hidsdk.dir/tst_hidsdk.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_device_hidsdk.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
