file(REMOVE_RECURSE
  "../../bin/test_firmware_flashing"
  "../../bin/test_firmware_flashing.pdb"
  "CMakeFiles/test_firmware_flashing_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_firmware_flashing_autogen.dir/ParseCache.txt"
  "test_firmware_flashing_autogen"
  "CMakeFiles/test_firmware_flashing.dir/test_firmware_flashing_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_firmware_flashing.dir/test_firmware_flashing_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_firmware_flashing.dir/tst_flashing.cpp.o"
  "CMakeFiles/test_firmware_flashing.dir/tst_flashing.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_firmware_flashing.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
