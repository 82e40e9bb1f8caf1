file(REMOVE_RECURSE
  "CMakeFiles/test_device_hidsdk_autogen"
  "test_device_hidsdk_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_device_hidsdk_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
