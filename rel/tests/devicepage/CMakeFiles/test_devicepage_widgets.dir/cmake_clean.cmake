file(REMOVE_RECURSE
  "../../bin/test_devicepage_widgets"
  "../../bin/test_devicepage_widgets.pdb"
  "CMakeFiles/test_devicepage_widgets_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_devicepage_widgets_autogen.dir/ParseCache.txt"
  "test_devicepage_widgets_autogen"
  "CMakeFiles/test_devicepage_widgets.dir/test_devicepage_widgets_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_devicepage_widgets.dir/test_devicepage_widgets_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_devicepage_widgets.dir/tst_devicepagewidgets.cpp.o"
  "CMakeFiles/test_devicepage_widgets.dir/tst_devicepagewidgets.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_devicepage_widgets.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
