file(REMOVE_RECURSE
  "../../bin/test_firmware_auto"
  "../../bin/test_firmware_auto.pdb"
  "CMakeFiles/test_firmware_auto_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_firmware_auto_autogen.dir/ParseCache.txt"
  "test_firmware_auto_autogen"
  "CMakeFiles/test_firmware_auto.dir/test_firmware_auto_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_firmware_auto.dir/test_firmware_auto_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_firmware_auto.dir/tst_firmwareauto.cpp.o"
  "CMakeFiles/test_firmware_auto.dir/tst_firmwareauto.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_firmware_auto.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
