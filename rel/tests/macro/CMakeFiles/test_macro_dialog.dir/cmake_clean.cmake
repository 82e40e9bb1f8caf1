file(REMOVE_RECURSE
  "../../bin/test_macro_dialog"
  "../../bin/test_macro_dialog.pdb"
  "CMakeFiles/test_macro_dialog_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_macro_dialog_autogen.dir/ParseCache.txt"
  "test_macro_dialog_autogen"
  "CMakeFiles/test_macro_dialog.dir/test_macro_dialog_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_macro_dialog.dir/test_macro_dialog_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_macro_dialog.dir/tst_macrodialog.cpp.o"
  "CMakeFiles/test_macro_dialog.dir/tst_macrodialog.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_macro_dialog.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
