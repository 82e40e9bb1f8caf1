file(REMOVE_RECURSE
  "../../bin/test_light_colorpicker"
  "../../bin/test_light_colorpicker.pdb"
  "CMakeFiles/test_light_colorpicker_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_light_colorpicker_autogen.dir/ParseCache.txt"
  "test_light_colorpicker_autogen"
  "CMakeFiles/test_light_colorpicker.dir/test_light_colorpicker_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_light_colorpicker.dir/test_light_colorpicker_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_light_colorpicker.dir/tst_colorpicker.cpp.o"
  "CMakeFiles/test_light_colorpicker.dir/tst_colorpicker.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_light_colorpicker.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
