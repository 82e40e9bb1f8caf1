file(REMOVE_RECURSE
  "CMakeFiles/zeblin-keyboard-pictures_autogen"
  "zeblin-keyboard-pictures_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/zeblin-keyboard-pictures_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
