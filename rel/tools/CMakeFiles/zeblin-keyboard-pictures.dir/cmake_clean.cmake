file(REMOVE_RECURSE
  "CMakeFiles/zeblin-keyboard-pictures_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/zeblin-keyboard-pictures_autogen.dir/ParseCache.txt"
  "zeblin-keyboard-pictures_autogen"
  "CMakeFiles/zeblin-keyboard-pictures.dir/__/ui/mainwidget/devicePage/keyboardView/KeyboardLayout.cpp.o"
  "CMakeFiles/zeblin-keyboard-pictures.dir/__/ui/mainwidget/devicePage/keyboardView/KeyboardLayout.cpp.o.d"
  "CMakeFiles/zeblin-keyboard-pictures.dir/keyboard-pictures/KeyboardPicturePainter.cpp.o"
  "CMakeFiles/zeblin-keyboard-pictures.dir/keyboard-pictures/KeyboardPicturePainter.cpp.o.d"
  "CMakeFiles/zeblin-keyboard-pictures.dir/keyboard-pictures/main.cpp.o"
  "CMakeFiles/zeblin-keyboard-pictures.dir/keyboard-pictures/main.cpp.o.d"
  "CMakeFiles/zeblin-keyboard-pictures.dir/zeblin-keyboard-pictures_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/zeblin-keyboard-pictures.dir/zeblin-keyboard-pictures_autogen/mocs_compilation.cpp.o.d"
  "zeblin-keyboard-pictures"
  "zeblin-keyboard-pictures.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zeblin-keyboard-pictures.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
