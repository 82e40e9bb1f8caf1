file(REMOVE_RECURSE
  "../../bin/test_trigger_page_device"
  "../../bin/test_trigger_page_device.pdb"
  "CMakeFiles/test_trigger_page_device_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_trigger_page_device_autogen.dir/ParseCache.txt"
  "test_trigger_page_device_autogen"
  "CMakeFiles/test_trigger_page_device.dir/test_trigger_page_device_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_trigger_page_device.dir/test_trigger_page_device_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_trigger_page_device.dir/tst_triggerpagedevice.cpp.o"
  "CMakeFiles/test_trigger_page_device.dir/tst_triggerpagedevice.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_trigger_page_device.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
