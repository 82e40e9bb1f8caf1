file(REMOVE_RECURSE
  "../../bin/test_app_quit"
  "../../bin/test_app_quit.pdb"
  "CMakeFiles/test_app_quit_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_app_quit_autogen.dir/ParseCache.txt"
  "test_app_quit_autogen"
  "CMakeFiles/test_app_quit.dir/test_app_quit_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_app_quit.dir/test_app_quit_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_app_quit.dir/tst_quit.cpp.o"
  "CMakeFiles/test_app_quit.dir/tst_quit.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_app_quit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
