file(REMOVE_RECURSE
  "CMakeFiles/test_macro_records_autogen"
  "test_macro_records_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_macro_records_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
