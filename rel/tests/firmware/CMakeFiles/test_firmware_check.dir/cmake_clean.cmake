file(REMOVE_RECURSE
  "../../bin/test_firmware_check"
  "../../bin/test_firmware_check.pdb"
  "CMakeFiles/test_firmware_check_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_firmware_check_autogen.dir/ParseCache.txt"
  "test_firmware_check_autogen"
  "CMakeFiles/test_firmware_check.dir/test_firmware_check_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_firmware_check.dir/test_firmware_check_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_firmware_check.dir/tst_firmwarecheck.cpp.o"
  "CMakeFiles/test_firmware_check.dir/tst_firmwarecheck.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_firmware_check.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
