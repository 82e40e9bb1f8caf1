file(REMOVE_RECURSE
  "CMakeFiles/zeblin-imagegen_autogen"
  "zeblin-imagegen_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/zeblin-imagegen_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
