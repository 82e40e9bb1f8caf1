file(REMOVE_RECURSE
  "CMakeFiles/zeblin-keyboard_autogen"
  "zeblin-keyboard_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/zeblin-keyboard_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
