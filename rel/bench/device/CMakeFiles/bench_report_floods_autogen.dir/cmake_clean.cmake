file(REMOVE_RECURSE
  "CMakeFiles/bench_report_floods_autogen"
  "bench_report_floods_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/bench_report_floods_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
