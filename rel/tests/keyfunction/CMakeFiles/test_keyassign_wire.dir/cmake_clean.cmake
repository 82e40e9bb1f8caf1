file(REMOVE_RECURSE
  "../../bin/test_keyassign_wire"
  "../../bin/test_keyassign_wire.pdb"
  "CMakeFiles/test_keyassign_wire_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_keyassign_wire_autogen.dir/ParseCache.txt"
  "test_keyassign_wire_autogen"
  "CMakeFiles/test_keyassign_wire.dir/test_keyassign_wire_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_keyassign_wire.dir/test_keyassign_wire_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_keyassign_wire.dir/tst_keyassignwire.cpp.o"
  "CMakeFiles/test_keyassign_wire.dir/tst_keyassignwire.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_keyassign_wire.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
