file(REMOVE_RECURSE
  "../../bin/test_device_hidinterface"
  "../../bin/test_device_hidinterface.pdb"
  "CMakeFiles/test_device_hidinterface_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_device_hidinterface_autogen.dir/ParseCache.txt"
  "test_device_hidinterface_autogen"
  "CMakeFiles/test_device_hidinterface.dir/test_device_hidinterface_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_device_hidinterface.dir/test_device_hidinterface_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_device_hidinterface.dir/tst_hidinterface.cpp.o"
  "CMakeFiles/test_device_hidinterface.dir/tst_hidinterface.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_device_hidinterface.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
