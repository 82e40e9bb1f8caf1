file(REMOVE_RECURSE
  "../../bin/test_store_lights"
  "../../bin/test_store_lights.pdb"
  "CMakeFiles/test_store_lights_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_store_lights_autogen.dir/ParseCache.txt"
  "test_store_lights_autogen"
  "CMakeFiles/test_store_lights.dir/test_store_lights_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_store_lights.dir/test_store_lights_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_store_lights.dir/tst_storelights.cpp.o"
  "CMakeFiles/test_store_lights.dir/tst_storelights.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_store_lights.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
