file(REMOVE_RECURSE
  "../../bin/test_link_pckeys"
  "../../bin/test_link_pckeys.pdb"
  "CMakeFiles/test_link_pckeys_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_link_pckeys_autogen.dir/ParseCache.txt"
  "test_link_pckeys_autogen"
  "CMakeFiles/test_link_pckeys.dir/test_link_pckeys_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_link_pckeys.dir/test_link_pckeys_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_link_pckeys.dir/tst_pckeys.cpp.o"
  "CMakeFiles/test_link_pckeys.dir/tst_pckeys.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_link_pckeys.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
