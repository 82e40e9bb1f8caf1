file(REMOVE_RECURSE
  "../../bin/test_device_cmdsend"
  "../../bin/test_device_cmdsend.pdb"
  "CMakeFiles/test_device_cmdsend_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_device_cmdsend_autogen.dir/ParseCache.txt"
  "test_device_cmdsend_autogen"
  "CMakeFiles/test_device_cmdsend.dir/test_device_cmdsend_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_device_cmdsend.dir/test_device_cmdsend_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_device_cmdsend.dir/tst_cmdsend.cpp.o"
  "CMakeFiles/test_device_cmdsend.dir/tst_cmdsend.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_device_cmdsend.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
