file(REMOVE_RECURSE
  "CMakeFiles/test_mainwindow_rules_autogen"
  "test_mainwindow_rules_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_mainwindow_rules_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
