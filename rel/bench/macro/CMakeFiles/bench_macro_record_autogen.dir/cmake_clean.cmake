file(REMOVE_RECURSE
  "CMakeFiles/bench_macro_record_autogen"
  "bench_macro_record_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/bench_macro_record_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
