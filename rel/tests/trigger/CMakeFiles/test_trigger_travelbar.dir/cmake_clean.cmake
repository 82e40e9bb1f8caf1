file(REMOVE_RECURSE
  "../../bin/test_trigger_travelbar"
  "../../bin/test_trigger_travelbar.pdb"
  "CMakeFiles/test_trigger_travelbar_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_trigger_travelbar_autogen.dir/ParseCache.txt"
  "test_trigger_travelbar_autogen"
  "CMakeFiles/test_trigger_travelbar.dir/test_trigger_travelbar_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_trigger_travelbar.dir/test_trigger_travelbar_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_trigger_travelbar.dir/tst_travelbar.cpp.o"
  "CMakeFiles/test_trigger_travelbar.dir/tst_travelbar.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_trigger_travelbar.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
