file(REMOVE_RECURSE
  "../../bin/tst_commandline"
  "../../bin/tst_commandline.pdb"
  "CMakeFiles/tst_commandline_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_commandline_autogen.dir/ParseCache.txt"
  "tst_commandline_autogen"
  "CMakeFiles/tst_commandline.dir/tst_commandline.cpp.o"
  "CMakeFiles/tst_commandline.dir/tst_commandline.cpp.o.d"
  "CMakeFiles/tst_commandline.dir/tst_commandline_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_commandline.dir/tst_commandline_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_commandline.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
