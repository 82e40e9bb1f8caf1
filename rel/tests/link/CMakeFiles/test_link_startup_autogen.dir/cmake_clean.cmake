file(REMOVE_RECURSE
  "CMakeFiles/test_link_startup_autogen"
  "test_link_startup_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_link_startup_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
