file(REMOVE_RECURSE
  "../../bin/tst_resources"
  "../../bin/tst_resources.pdb"
  "CMakeFiles/tst_resources_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_resources_autogen.dir/ParseCache.txt"
  "tst_resources_autogen"
  "CMakeFiles/tst_resources.dir/tst_resources.cpp.o"
  "CMakeFiles/tst_resources.dir/tst_resources.cpp.o.d"
  "CMakeFiles/tst_resources.dir/tst_resources_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_resources.dir/tst_resources_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_resources.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
