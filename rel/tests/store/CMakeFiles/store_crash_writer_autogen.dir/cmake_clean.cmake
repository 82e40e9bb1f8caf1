file(REMOVE_RECURSE
  "CMakeFiles/store_crash_writer_autogen"
  "store_crash_writer_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/store_crash_writer_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
