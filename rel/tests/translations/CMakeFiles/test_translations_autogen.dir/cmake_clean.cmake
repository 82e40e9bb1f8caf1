file(REMOVE_RECURSE
  "CMakeFiles/test_translations_autogen"
  "test_translations_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_translations_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
