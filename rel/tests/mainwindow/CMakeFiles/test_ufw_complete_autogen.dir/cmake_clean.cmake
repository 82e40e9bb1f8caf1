file(REMOVE_RECURSE
  "CMakeFiles/test_ufw_complete_autogen"
  "test_ufw_complete_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_ufw_complete_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
