file(REMOVE_RECURSE
  "CMakeFiles/test_trigger_shots_autogen"
  "test_trigger_shots_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_trigger_shots_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
