file(REMOVE_RECURSE
  "CMakeFiles/test_maintray_autogen"
  "test_maintray_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_maintray_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
