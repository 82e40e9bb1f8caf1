file(REMOVE_RECURSE
  "../../bin/test_trigger_shots"
  "../../bin/test_trigger_shots.pdb"
  "CMakeFiles/test_trigger_shots_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_trigger_shots_autogen.dir/ParseCache.txt"
  "test_trigger_shots_autogen"
  "CMakeFiles/test_trigger_shots.dir/test_trigger_shots_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_trigger_shots.dir/test_trigger_shots_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_trigger_shots.dir/tst_triggershots.cpp.o"
  "CMakeFiles/test_trigger_shots.dir/tst_triggershots.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_trigger_shots.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
