file(REMOVE_RECURSE
  "../../bin/test_light_effects"
  "../../bin/test_light_effects.pdb"
  "CMakeFiles/test_light_effects_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_light_effects_autogen.dir/ParseCache.txt"
  "test_light_effects_autogen"
  "CMakeFiles/test_light_effects.dir/test_light_effects_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_light_effects.dir/test_light_effects_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_light_effects.dir/tst_lighteffects.cpp.o"
  "CMakeFiles/test_light_effects.dir/tst_lighteffects.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_light_effects.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
