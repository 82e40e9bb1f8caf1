file(REMOVE_RECURSE
  "CMakeFiles/bench_idle_autogen"
  "bench_idle_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/bench_idle_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
