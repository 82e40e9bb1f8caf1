file(REMOVE_RECURSE
  "../../bin/test_device_lightreports"
  "../../bin/test_device_lightreports.pdb"
  "CMakeFiles/test_device_lightreports_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_device_lightreports_autogen.dir/ParseCache.txt"
  "test_device_lightreports_autogen"
  "CMakeFiles/test_device_lightreports.dir/test_device_lightreports_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_device_lightreports.dir/test_device_lightreports_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_device_lightreports.dir/tst_lightreports.cpp.o"
  "CMakeFiles/test_device_lightreports.dir/tst_lightreports.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_device_lightreports.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
