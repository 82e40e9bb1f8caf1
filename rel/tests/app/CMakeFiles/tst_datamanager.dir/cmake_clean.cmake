file(REMOVE_RECURSE
  "../../bin/tst_datamanager"
  "../../bin/tst_datamanager.pdb"
  "CMakeFiles/tst_datamanager_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_datamanager_autogen.dir/ParseCache.txt"
  "tst_datamanager_autogen"
  "CMakeFiles/tst_datamanager.dir/tst_datamanager.cpp.o"
  "CMakeFiles/tst_datamanager.dir/tst_datamanager.cpp.o.d"
  "CMakeFiles/tst_datamanager.dir/tst_datamanager_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_datamanager.dir/tst_datamanager_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_datamanager.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
