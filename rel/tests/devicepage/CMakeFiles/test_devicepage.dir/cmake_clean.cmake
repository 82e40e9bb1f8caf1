file(REMOVE_RECURSE
  "../../bin/test_devicepage"
  "../../bin/test_devicepage.pdb"
  "CMakeFiles/test_devicepage_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_devicepage_autogen.dir/ParseCache.txt"
  "test_devicepage_autogen"
  "CMakeFiles/test_devicepage.dir/test_devicepage_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_devicepage.dir/test_devicepage_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_devicepage.dir/tst_devicepage.cpp.o"
  "CMakeFiles/test_devicepage.dir/tst_devicepage.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_devicepage.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
