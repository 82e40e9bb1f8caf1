file(REMOVE_RECURSE
  "../../bin/test_light_engine"
  "../../bin/test_light_engine.pdb"
  "CMakeFiles/test_light_engine_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_light_engine_autogen.dir/ParseCache.txt"
  "test_light_engine_autogen"
  "CMakeFiles/test_light_engine.dir/test_light_engine_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_light_engine.dir/test_light_engine_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_light_engine.dir/tst_lightengine.cpp.o"
  "CMakeFiles/test_light_engine.dir/tst_lightengine.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_light_engine.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
