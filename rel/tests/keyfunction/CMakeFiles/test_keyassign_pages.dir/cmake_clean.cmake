file(REMOVE_RECURSE
  "../../bin/test_keyassign_pages"
  "../../bin/test_keyassign_pages.pdb"
  "CMakeFiles/test_keyassign_pages_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_keyassign_pages_autogen.dir/ParseCache.txt"
  "test_keyassign_pages_autogen"
  "CMakeFiles/test_keyassign_pages.dir/test_keyassign_pages_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_keyassign_pages.dir/test_keyassign_pages_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_keyassign_pages.dir/tst_keycapturepages.cpp.o"
  "CMakeFiles/test_keyassign_pages.dir/tst_keycapturepages.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_keyassign_pages.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
