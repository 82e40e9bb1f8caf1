file(REMOVE_RECURSE
  "../../bin/test_devicepage_shots"
  "../../bin/test_devicepage_shots.pdb"
  "CMakeFiles/test_devicepage_shots_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_devicepage_shots_autogen.dir/ParseCache.txt"
  "test_devicepage_shots_autogen"
  "CMakeFiles/test_devicepage_shots.dir/test_devicepage_shots_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_devicepage_shots.dir/test_devicepage_shots_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_devicepage_shots.dir/tst_devicepageshots.cpp.o"
  "CMakeFiles/test_devicepage_shots.dir/tst_devicepageshots.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_devicepage_shots.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
