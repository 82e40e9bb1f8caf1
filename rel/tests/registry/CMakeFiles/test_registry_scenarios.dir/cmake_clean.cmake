file(REMOVE_RECURSE
  "../../bin/test_registry_scenarios"
  "../../bin/test_registry_scenarios.pdb"
  "CMakeFiles/test_registry_scenarios_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_registry_scenarios_autogen.dir/ParseCache.txt"
  "test_registry_scenarios_autogen"
  "CMakeFiles/test_registry_scenarios.dir/test_registry_scenarios_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_registry_scenarios.dir/test_registry_scenarios_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_registry_scenarios.dir/tst_registryscenarios.cpp.o"
  "CMakeFiles/test_registry_scenarios.dir/tst_registryscenarios.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_registry_scenarios.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
