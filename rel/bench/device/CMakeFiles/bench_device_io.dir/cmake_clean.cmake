file(REMOVE_RECURSE
  "../bench_device_io"
  "../bench_device_io.pdb"
  "CMakeFiles/bench_device_io_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_device_io_autogen.dir/ParseCache.txt"
  "bench_device_io_autogen"
  "CMakeFiles/bench_device_io.dir/bench_device_io.cpp.o"
  "CMakeFiles/bench_device_io.dir/bench_device_io.cpp.o.d"
  "CMakeFiles/bench_device_io.dir/bench_device_io_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_device_io.dir/bench_device_io_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_device_io.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
