file(REMOVE_RECURSE
  "../../bin/test_seniorkeys_widgets"
  "../../bin/test_seniorkeys_widgets.pdb"
  "CMakeFiles/test_seniorkeys_widgets_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_seniorkeys_widgets_autogen.dir/ParseCache.txt"
  "test_seniorkeys_widgets_autogen"
  "CMakeFiles/test_seniorkeys_widgets.dir/test_seniorkeys_widgets_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_seniorkeys_widgets.dir/test_seniorkeys_widgets_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_seniorkeys_widgets.dir/tst_seniorkeywidgets.cpp.o"
  "CMakeFiles/test_seniorkeys_widgets.dir/tst_seniorkeywidgets.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_seniorkeys_widgets.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
