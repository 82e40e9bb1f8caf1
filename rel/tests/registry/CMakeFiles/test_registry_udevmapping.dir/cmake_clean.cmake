file(REMOVE_RECURSE
  "../../bin/test_registry_udevmapping"
  "../../bin/test_registry_udevmapping.pdb"
  "CMakeFiles/test_registry_udevmapping_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_registry_udevmapping_autogen.dir/ParseCache.txt"
  "test_registry_udevmapping_autogen"
  "CMakeFiles/test_registry_udevmapping.dir/test_registry_udevmapping_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_registry_udevmapping.dir/test_registry_udevmapping_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_registry_udevmapping.dir/tst_udevmapping.cpp.o"
  "CMakeFiles/test_registry_udevmapping.dir/tst_udevmapping.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_registry_udevmapping.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
