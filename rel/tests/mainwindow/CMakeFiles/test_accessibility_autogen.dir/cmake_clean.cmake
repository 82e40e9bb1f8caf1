file(REMOVE_RECURSE
  "CMakeFiles/test_accessibility_autogen"
  "test_accessibility_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_accessibility_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
