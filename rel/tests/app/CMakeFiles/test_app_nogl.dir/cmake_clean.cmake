file(REMOVE_RECURSE
  "../../bin/test_app_nogl"
  "../../bin/test_app_nogl.pdb"
  "CMakeFiles/test_app_nogl_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_app_nogl_autogen.dir/ParseCache.txt"
  "test_app_nogl_autogen"
  "CMakeFiles/test_app_nogl.dir/test_app_nogl_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_app_nogl.dir/test_app_nogl_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_app_nogl.dir/tst_nogl.cpp.o"
  "CMakeFiles/test_app_nogl.dir/tst_nogl.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_app_nogl.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
