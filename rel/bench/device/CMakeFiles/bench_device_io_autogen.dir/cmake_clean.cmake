file(REMOVE_RECURSE
  "CMakeFiles/bench_device_io_autogen"
  "bench_device_io_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/bench_device_io_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
