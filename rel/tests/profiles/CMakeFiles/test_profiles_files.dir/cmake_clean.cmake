file(REMOVE_RECURSE
  "../../bin/test_profiles_files"
  "../../bin/test_profiles_files.pdb"
  "CMakeFiles/test_profiles_files_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_profiles_files_autogen.dir/ParseCache.txt"
  "test_profiles_files_autogen"
  "CMakeFiles/test_profiles_files.dir/test_profiles_files_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_profiles_files.dir/test_profiles_files_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_profiles_files.dir/tst_keyboardprofiles.cpp.o"
  "CMakeFiles/test_profiles_files.dir/tst_keyboardprofiles.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_profiles_files.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
