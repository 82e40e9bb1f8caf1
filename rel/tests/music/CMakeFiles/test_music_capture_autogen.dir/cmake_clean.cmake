file(REMOVE_RECURSE
  "CMakeFiles/test_music_capture_autogen"
  "test_music_capture_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_music_capture_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
