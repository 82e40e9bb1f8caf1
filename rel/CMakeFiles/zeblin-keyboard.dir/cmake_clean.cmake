file(REMOVE_RECURSE
  "CMakeFiles/zeblin-keyboard_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/zeblin-keyboard_autogen.dir/ParseCache.txt"
  "zeblin-keyboard_autogen"
  "CMakeFiles/zeblin-keyboard.dir/app/main/ZeblinMain.cpp.o"
  "CMakeFiles/zeblin-keyboard.dir/app/main/ZeblinMain.cpp.o.d"
  "CMakeFiles/zeblin-keyboard.dir/app/main/main.cpp.o"
  "CMakeFiles/zeblin-keyboard.dir/app/main/main.cpp.o.d"
  "CMakeFiles/zeblin-keyboard.dir/zeblin-keyboard_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/zeblin-keyboard.dir/zeblin-keyboard_autogen/mocs_compilation.cpp.o.d"
  "bin/zeblin-keyboard"
  "bin/zeblin-keyboard.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zeblin-keyboard.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
