file(REMOVE_RECURSE
  "CMakeFiles/test_registry_devicelist_autogen"
  "test_registry_devicelist_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_registry_devicelist_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
