file(REMOVE_RECURSE
  "CMakeFiles/bench_download_autogen"
  "bench_download_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/bench_download_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
