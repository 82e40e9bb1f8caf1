file(REMOVE_RECURSE
  "../../bin/test_widgets_popups"
  "../../bin/test_widgets_popups.pdb"
  "CMakeFiles/test_widgets_popups_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_widgets_popups_autogen.dir/ParseCache.txt"
  "test_widgets_popups_autogen"
  "CMakeFiles/test_widgets_popups.dir/test_widgets_popups_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_widgets_popups.dir/test_widgets_popups_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_widgets_popups.dir/tst_popups.cpp.o"
  "CMakeFiles/test_widgets_popups.dir/tst_popups.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_widgets_popups.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
