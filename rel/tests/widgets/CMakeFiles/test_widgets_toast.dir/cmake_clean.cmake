file(REMOVE_RECURSE
  "../../bin/test_widgets_toast"
  "../../bin/test_widgets_toast.pdb"
  "CMakeFiles/test_widgets_toast_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_widgets_toast_autogen.dir/ParseCache.txt"
  "test_widgets_toast_autogen"
  "CMakeFiles/test_widgets_toast.dir/test_widgets_toast_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_widgets_toast.dir/test_widgets_toast_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_widgets_toast.dir/tst_toast.cpp.o"
  "CMakeFiles/test_widgets_toast.dir/tst_toast.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_widgets_toast.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
