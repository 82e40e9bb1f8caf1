file(REMOVE_RECURSE
  "../../bin/testlibs/libtest_ufw_complete.pdb"
  "../../bin/testlibs/libtest_ufw_complete.so"
  "CMakeFiles/test_ufw_complete_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_ufw_complete_autogen.dir/ParseCache.txt"
  "test_ufw_complete_autogen"
  "CMakeFiles/test_ufw_complete.dir/fake_ufw_library.c.o"
  "CMakeFiles/test_ufw_complete.dir/fake_ufw_library.c.o.d"
  "CMakeFiles/test_ufw_complete.dir/test_ufw_complete_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_ufw_complete.dir/test_ufw_complete_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang C CXX)
  include(CMakeFiles/test_ufw_complete.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
