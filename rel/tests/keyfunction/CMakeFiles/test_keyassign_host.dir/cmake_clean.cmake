file(REMOVE_RECURSE
  "../../bin/test_keyassign_host"
  "../../bin/test_keyassign_host.pdb"
  "CMakeFiles/test_keyassign_host_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_keyassign_host_autogen.dir/ParseCache.txt"
  "test_keyassign_host_autogen"
  "CMakeFiles/test_keyassign_host.dir/test_keyassign_host_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_keyassign_host.dir/test_keyassign_host_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_keyassign_host.dir/tst_keyassignhost.cpp.o"
  "CMakeFiles/test_keyassign_host.dir/tst_keyassignhost.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_keyassign_host.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
