file(REMOVE_RECURSE
  "CMakeFiles/test_desktop_look_autogen"
  "test_desktop_look_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_desktop_look_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
