file(REMOVE_RECURSE
  "../../bin/test_trigger_controller"
  "../../bin/test_trigger_controller.pdb"
  "CMakeFiles/test_trigger_controller_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_trigger_controller_autogen.dir/ParseCache.txt"
  "test_trigger_controller_autogen"
  "CMakeFiles/test_trigger_controller.dir/test_trigger_controller_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_trigger_controller.dir/test_trigger_controller_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_trigger_controller.dir/tst_hallcontroller.cpp.o"
  "CMakeFiles/test_trigger_controller.dir/tst_hallcontroller.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_trigger_controller.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
