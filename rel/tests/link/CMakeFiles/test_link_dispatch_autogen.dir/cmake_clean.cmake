file(REMOVE_RECURSE
  "CMakeFiles/test_link_dispatch_autogen"
  "test_link_dispatch_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_link_dispatch_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
