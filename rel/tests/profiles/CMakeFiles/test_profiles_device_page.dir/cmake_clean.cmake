file(REMOVE_RECURSE
  "../../bin/test_profiles_device_page"
  "../../bin/test_profiles_device_page.pdb"
  "CMakeFiles/test_profiles_device_page_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_profiles_device_page_autogen.dir/ParseCache.txt"
  "test_profiles_device_page_autogen"
  "CMakeFiles/test_profiles_device_page.dir/test_profiles_device_page_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_profiles_device_page.dir/test_profiles_device_page_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_profiles_device_page.dir/tst_deviceprofiles.cpp.o"
  "CMakeFiles/test_profiles_device_page.dir/tst_deviceprofiles.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_profiles_device_page.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
