file(REMOVE_RECURSE
  "CMakeFiles/test_hooks_procedure_autogen"
  "test_hooks_procedure_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_hooks_procedure_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
