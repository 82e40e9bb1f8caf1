file(REMOVE_RECURSE
  "CMakeFiles/tst_startup_autogen"
  "tst_startup_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_startup_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
