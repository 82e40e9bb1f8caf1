file(REMOVE_RECURSE
  "../../bin/test_firmware_dialogs"
  "../../bin/test_firmware_dialogs.pdb"
  "CMakeFiles/test_firmware_dialogs_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_firmware_dialogs_autogen.dir/ParseCache.txt"
  "test_firmware_dialogs_autogen"
  "CMakeFiles/test_firmware_dialogs.dir/test_firmware_dialogs_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_firmware_dialogs.dir/test_firmware_dialogs_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_firmware_dialogs.dir/tst_firmwaredialogs.cpp.o"
  "CMakeFiles/test_firmware_dialogs.dir/tst_firmwaredialogs.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_firmware_dialogs.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
