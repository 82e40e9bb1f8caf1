file(REMOVE_RECURSE
  "../../bin/test_link_startup"
  "../../bin/test_link_startup.pdb"
  "CMakeFiles/test_link_startup_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_link_startup_autogen.dir/ParseCache.txt"
  "test_link_startup_autogen"
  "CMakeFiles/test_link_startup.dir/test_link_startup_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_link_startup.dir/test_link_startup_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_link_startup.dir/tst_linkstartup.cpp.o"
  "CMakeFiles/test_link_startup.dir/tst_linkstartup.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_link_startup.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
