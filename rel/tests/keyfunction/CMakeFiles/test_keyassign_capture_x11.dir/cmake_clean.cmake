file(REMOVE_RECURSE
  "../../bin/test_keyassign_capture_x11"
  "../../bin/test_keyassign_capture_x11.pdb"
  "CMakeFiles/test_keyassign_capture_x11_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_keyassign_capture_x11_autogen.dir/ParseCache.txt"
  "test_keyassign_capture_x11_autogen"
  "CMakeFiles/test_keyassign_capture_x11.dir/test_keyassign_capture_x11_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_keyassign_capture_x11.dir/test_keyassign_capture_x11_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_keyassign_capture_x11.dir/tst_keycapturex11.cpp.o"
  "CMakeFiles/test_keyassign_capture_x11.dir/tst_keycapturex11.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_keyassign_capture_x11.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
