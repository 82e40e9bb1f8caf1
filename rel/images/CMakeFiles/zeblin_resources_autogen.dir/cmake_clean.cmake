file(REMOVE_RECURSE
  "CMakeFiles/zeblin_resources_autogen"
  "zeblin_resources_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/zeblin_resources_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
