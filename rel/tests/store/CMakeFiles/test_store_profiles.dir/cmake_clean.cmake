file(REMOVE_RECURSE
  "../../bin/test_store_profiles"
  "../../bin/test_store_profiles.pdb"
  "CMakeFiles/test_store_profiles_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_store_profiles_autogen.dir/ParseCache.txt"
  "test_store_profiles_autogen"
  "CMakeFiles/test_store_profiles.dir/test_store_profiles_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_store_profiles.dir/test_store_profiles_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_store_profiles.dir/tst_storeprofiles.cpp.o"
  "CMakeFiles/test_store_profiles.dir/tst_storeprofiles.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_store_profiles.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
