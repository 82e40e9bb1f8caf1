file(REMOVE_RECURSE
  "CMakeFiles/bench_seniorkeys_autogen"
  "bench_seniorkeys_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/bench_seniorkeys_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
