file(REMOVE_RECURSE
  "CMakeFiles/test_store_full_disk_autogen"
  "test_store_full_disk_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_store_full_disk_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
