file(REMOVE_RECURSE
  "../../bin/test_window_focus"
  "../../bin/test_window_focus.pdb"
  "CMakeFiles/test_window_focus_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_window_focus_autogen.dir/ParseCache.txt"
  "test_window_focus_autogen"
  "CMakeFiles/test_window_focus.dir/test_window_focus_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_window_focus.dir/test_window_focus_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_window_focus.dir/tst_windowfocus.cpp.o"
  "CMakeFiles/test_window_focus.dir/tst_windowfocus.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_window_focus.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
