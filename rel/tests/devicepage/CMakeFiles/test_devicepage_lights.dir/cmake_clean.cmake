file(REMOVE_RECURSE
  "../../bin/test_devicepage_lights"
  "../../bin/test_devicepage_lights.pdb"
  "CMakeFiles/test_devicepage_lights_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_devicepage_lights_autogen.dir/ParseCache.txt"
  "test_devicepage_lights_autogen"
  "CMakeFiles/test_devicepage_lights.dir/test_devicepage_lights_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_devicepage_lights.dir/test_devicepage_lights_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_devicepage_lights.dir/tst_lightspage.cpp.o"
  "CMakeFiles/test_devicepage_lights.dir/tst_lightspage.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_devicepage_lights.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
