file(REMOVE_RECURSE
  "CMakeFiles/test_seniorkeys_grid_autogen"
  "test_seniorkeys_grid_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_seniorkeys_grid_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
