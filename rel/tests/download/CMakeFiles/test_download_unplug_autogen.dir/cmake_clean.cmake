file(REMOVE_RECURSE
  "CMakeFiles/test_download_unplug_autogen"
  "test_download_unplug_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_download_unplug_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
