file(REMOVE_RECURSE
  "../../bin/test_hooks_x11"
  "../../bin/test_hooks_x11.pdb"
  "CMakeFiles/test_hooks_x11_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_hooks_x11_autogen.dir/ParseCache.txt"
  "test_hooks_x11_autogen"
  "CMakeFiles/test_hooks_x11.dir/test_hooks_x11_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_hooks_x11.dir/test_hooks_x11_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_hooks_x11.dir/tst_x11hooks.cpp.o"
  "CMakeFiles/test_hooks_x11.dir/tst_x11hooks.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_hooks_x11.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
