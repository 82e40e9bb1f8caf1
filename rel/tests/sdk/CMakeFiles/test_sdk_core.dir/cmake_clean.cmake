file(REMOVE_RECURSE
  "../../bin/test_sdk_core"
  "../../bin/test_sdk_core.pdb"
  "CMakeFiles/test_sdk_core_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_sdk_core_autogen.dir/ParseCache.txt"
  "test_sdk_core_autogen"
  "CMakeFiles/test_sdk_core.dir/test_sdk_core_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_sdk_core.dir/test_sdk_core_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_sdk_core.dir/tst_sdkcore.cpp.o"
  "CMakeFiles/test_sdk_core.dir/tst_sdkcore.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_sdk_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
