file(REMOVE_RECURSE
  "CMakeFiles/test_app_quit_autogen"
  "test_app_quit_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_app_quit_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
