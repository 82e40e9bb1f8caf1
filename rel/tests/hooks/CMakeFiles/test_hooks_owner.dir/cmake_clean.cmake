file(REMOVE_RECURSE
  "../../bin/test_hooks_owner"
  "../../bin/test_hooks_owner.pdb"
  "CMakeFiles/test_hooks_owner_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_hooks_owner_autogen.dir/ParseCache.txt"
  "test_hooks_owner_autogen"
  "CMakeFiles/test_hooks_owner.dir/test_hooks_owner_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_hooks_owner.dir/test_hooks_owner_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_hooks_owner.dir/tst_globalhooks.cpp.o"
  "CMakeFiles/test_hooks_owner.dir/tst_globalhooks.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_hooks_owner.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
