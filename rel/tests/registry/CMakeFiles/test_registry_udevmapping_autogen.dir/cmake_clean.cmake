file(REMOVE_RECURSE
  "CMakeFiles/test_registry_udevmapping_autogen"
  "test_registry_udevmapping_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_registry_udevmapping_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
