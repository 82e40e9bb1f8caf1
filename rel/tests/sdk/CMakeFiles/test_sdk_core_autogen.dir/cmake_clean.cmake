file(REMOVE_RECURSE
  "CMakeFiles/test_sdk_core_autogen"
  "test_sdk_core_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_sdk_core_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
