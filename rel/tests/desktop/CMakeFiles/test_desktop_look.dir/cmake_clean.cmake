file(REMOVE_RECURSE
  "../../bin/test_desktop_look"
  "../../bin/test_desktop_look.pdb"
  "CMakeFiles/test_desktop_look_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_desktop_look_autogen.dir/ParseCache.txt"
  "test_desktop_look_autogen"
  "CMakeFiles/test_desktop_look.dir/test_desktop_look_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_desktop_look.dir/test_desktop_look_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_desktop_look.dir/tst_desktoplook.cpp.o"
  "CMakeFiles/test_desktop_look.dir/tst_desktoplook.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_desktop_look.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
