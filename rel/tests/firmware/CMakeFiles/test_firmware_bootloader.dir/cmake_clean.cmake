file(REMOVE_RECURSE
  "../../bin/test_firmware_bootloader"
  "../../bin/test_firmware_bootloader.pdb"
  "CMakeFiles/test_firmware_bootloader_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_firmware_bootloader_autogen.dir/ParseCache.txt"
  "test_firmware_bootloader_autogen"
  "CMakeFiles/test_firmware_bootloader.dir/test_firmware_bootloader_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_firmware_bootloader.dir/test_firmware_bootloader_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_firmware_bootloader.dir/tst_bootloader.cpp.o"
  "CMakeFiles/test_firmware_bootloader.dir/tst_bootloader.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_firmware_bootloader.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
