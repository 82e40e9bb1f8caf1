file(REMOVE_RECURSE
  "../../bin/test_keypages_bind"
  "../../bin/test_keypages_bind.pdb"
  "CMakeFiles/test_keypages_bind_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_keypages_bind_autogen.dir/ParseCache.txt"
  "test_keypages_bind_autogen"
  "CMakeFiles/test_keypages_bind.dir/test_keypages_bind_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_keypages_bind.dir/test_keypages_bind_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_keypages_bind.dir/tst_bindpages.cpp.o"
  "CMakeFiles/test_keypages_bind.dir/tst_bindpages.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_keypages_bind.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
