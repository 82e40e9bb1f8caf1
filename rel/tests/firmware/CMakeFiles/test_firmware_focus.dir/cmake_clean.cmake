file(REMOVE_RECURSE
  "../../bin/test_firmware_focus"
  "../../bin/test_firmware_focus.pdb"
  "CMakeFiles/test_firmware_focus_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_firmware_focus_autogen.dir/ParseCache.txt"
  "test_firmware_focus_autogen"
  "CMakeFiles/test_firmware_focus.dir/test_firmware_focus_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_firmware_focus.dir/test_firmware_focus_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_firmware_focus.dir/tst_firmwarefocus.cpp.o"
  "CMakeFiles/test_firmware_focus.dir/tst_firmwarefocus.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_firmware_focus.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
