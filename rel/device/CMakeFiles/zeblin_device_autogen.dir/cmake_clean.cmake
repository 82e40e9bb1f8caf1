file(REMOVE_RECURSE
  "CMakeFiles/zeblin_device_autogen"
  "zeblin_device_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/zeblin_device_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
