file(REMOVE_RECURSE
  "../../bin/test_widgets_flowsliders"
  "../../bin/test_widgets_flowsliders.pdb"
  "CMakeFiles/test_widgets_flowsliders_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_widgets_flowsliders_autogen.dir/ParseCache.txt"
  "test_widgets_flowsliders_autogen"
  "CMakeFiles/test_widgets_flowsliders.dir/test_widgets_flowsliders_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_widgets_flowsliders.dir/test_widgets_flowsliders_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_widgets_flowsliders.dir/tst_flowsliders.cpp.o"
  "CMakeFiles/test_widgets_flowsliders.dir/tst_flowsliders.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_widgets_flowsliders.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
