file(REMOVE_RECURSE
  "CMakeFiles/test_keyassign_wire_autogen"
  "test_keyassign_wire_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_keyassign_wire_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
