file(REMOVE_RECURSE
  "CMakeFiles/test_link_pckeys_autogen"
  "test_link_pckeys_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_link_pckeys_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
