file(REMOVE_RECURSE
  "../../bin/zeblin-imagegen"
  "../../bin/zeblin-imagegen.pdb"
  "CMakeFiles/zeblin-imagegen_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/zeblin-imagegen_autogen.dir/ParseCache.txt"
  "zeblin-imagegen_autogen"
  "CMakeFiles/zeblin-imagegen.dir/ImageGenerator.cpp.o"
  "CMakeFiles/zeblin-imagegen.dir/ImageGenerator.cpp.o.d"
  "CMakeFiles/zeblin-imagegen.dir/zeblin-imagegen_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/zeblin-imagegen.dir/zeblin-imagegen_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zeblin-imagegen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
