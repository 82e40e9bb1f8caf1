file(REMOVE_RECURSE
  "CMakeFiles/test_macro_dialog_autogen"
  "test_macro_dialog_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_macro_dialog_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
