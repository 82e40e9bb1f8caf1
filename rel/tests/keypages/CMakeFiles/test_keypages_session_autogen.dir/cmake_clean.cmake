file(REMOVE_RECURSE
  "CMakeFiles/test_keypages_session_autogen"
  "test_keypages_session_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_keypages_session_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
