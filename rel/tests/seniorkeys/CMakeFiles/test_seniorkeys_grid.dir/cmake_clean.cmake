file(REMOVE_RECURSE
  "../../bin/test_seniorkeys_grid"
  "../../bin/test_seniorkeys_grid.pdb"
  "CMakeFiles/test_seniorkeys_grid_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_seniorkeys_grid_autogen.dir/ParseCache.txt"
  "test_seniorkeys_grid_autogen"
  "CMakeFiles/test_seniorkeys_grid.dir/test_seniorkeys_grid_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_seniorkeys_grid.dir/test_seniorkeys_grid_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_seniorkeys_grid.dir/tst_dksgrid.cpp.o"
  "CMakeFiles/test_seniorkeys_grid.dir/tst_dksgrid.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_seniorkeys_grid.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
