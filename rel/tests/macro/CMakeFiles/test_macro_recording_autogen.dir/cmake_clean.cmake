file(REMOVE_RECURSE
  "CMakeFiles/test_macro_recording_autogen"
  "test_macro_recording_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_macro_recording_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
