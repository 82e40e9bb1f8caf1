file(REMOVE_RECURSE
  "CMakeFiles/test_light_effects_autogen"
  "test_light_effects_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_light_effects_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
