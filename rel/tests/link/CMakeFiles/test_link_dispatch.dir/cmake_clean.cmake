file(REMOVE_RECURSE
  "../../bin/test_link_dispatch"
  "../../bin/test_link_dispatch.pdb"
  "CMakeFiles/test_link_dispatch_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_link_dispatch_autogen.dir/ParseCache.txt"
  "test_link_dispatch_autogen"
  "CMakeFiles/test_link_dispatch.dir/test_link_dispatch_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_link_dispatch.dir/test_link_dispatch_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_link_dispatch.dir/tst_linkdispatch.cpp.o"
  "CMakeFiles/test_link_dispatch.dir/tst_linkdispatch.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_link_dispatch.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
