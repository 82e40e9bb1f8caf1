file(REMOVE_RECURSE
  "../../bin/test_settings"
  "../../bin/test_settings.pdb"
  "CMakeFiles/test_settings_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_settings_autogen.dir/ParseCache.txt"
  "test_settings_autogen"
  "CMakeFiles/test_settings.dir/test_settings_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_settings.dir/test_settings_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_settings.dir/tst_settingsdia.cpp.o"
  "CMakeFiles/test_settings.dir/tst_settingsdia.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_settings.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
