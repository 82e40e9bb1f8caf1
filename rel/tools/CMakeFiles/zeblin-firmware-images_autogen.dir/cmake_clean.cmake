file(REMOVE_RECURSE
  "CMakeFiles/zeblin-firmware-images_autogen"
  "zeblin-firmware-images_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/zeblin-firmware-images_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
