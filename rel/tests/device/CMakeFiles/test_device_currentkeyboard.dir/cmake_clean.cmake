file(REMOVE_RECURSE
  "../../bin/test_device_currentkeyboard"
  "../../bin/test_device_currentkeyboard.pdb"
  "CMakeFiles/test_device_currentkeyboard_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_device_currentkeyboard_autogen.dir/ParseCache.txt"
  "test_device_currentkeyboard_autogen"
  "CMakeFiles/test_device_currentkeyboard.dir/test_device_currentkeyboard_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_device_currentkeyboard.dir/test_device_currentkeyboard_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_device_currentkeyboard.dir/tst_currentkeyboard.cpp.o"
  "CMakeFiles/test_device_currentkeyboard.dir/tst_currentkeyboard.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_device_currentkeyboard.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
