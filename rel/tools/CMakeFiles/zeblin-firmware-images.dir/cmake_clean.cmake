file(REMOVE_RECURSE
  "CMakeFiles/zeblin-firmware-images_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/zeblin-firmware-images_autogen.dir/ParseCache.txt"
  "zeblin-firmware-images_autogen"
  "CMakeFiles/zeblin-firmware-images.dir/firmware-images/main.cpp.o"
  "CMakeFiles/zeblin-firmware-images.dir/firmware-images/main.cpp.o.d"
  "CMakeFiles/zeblin-firmware-images.dir/zeblin-firmware-images_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/zeblin-firmware-images.dir/zeblin-firmware-images_autogen/mocs_compilation.cpp.o.d"
  "zeblin-firmware-images"
  "zeblin-firmware-images.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zeblin-firmware-images.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
