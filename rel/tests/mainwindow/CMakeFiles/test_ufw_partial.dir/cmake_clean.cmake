file(REMOVE_RECURSE
  "../../bin/testlibs/libtest_ufw_partial.pdb"
  "../../bin/testlibs/libtest_ufw_partial.so"
  "CMakeFiles/test_ufw_partial_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_ufw_partial_autogen.dir/ParseCache.txt"
  "test_ufw_partial_autogen"
  "CMakeFiles/test_ufw_partial.dir/fake_ufw_library.c.o"
  "CMakeFiles/test_ufw_partial.dir/fake_ufw_library.c.o.d"
  "CMakeFiles/test_ufw_partial.dir/test_ufw_partial_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_ufw_partial.dir/test_ufw_partial_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang C CXX)
  include(CMakeFiles/test_ufw_partial.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
