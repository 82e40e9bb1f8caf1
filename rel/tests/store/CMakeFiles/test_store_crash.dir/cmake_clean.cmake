file(REMOVE_RECURSE
  "../../bin/test_store_crash"
  "../../bin/test_store_crash.pdb"
  "CMakeFiles/test_store_crash_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_store_crash_autogen.dir/ParseCache.txt"
  "test_store_crash_autogen"
  "CMakeFiles/test_store_crash.dir/test_store_crash_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_store_crash.dir/test_store_crash_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_store_crash.dir/tst_storecrash.cpp.o"
  "CMakeFiles/test_store_crash.dir/tst_storecrash.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_store_crash.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
