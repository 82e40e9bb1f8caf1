file(REMOVE_RECURSE
  "../bench_lightstream"
  "../bench_lightstream.pdb"
  "CMakeFiles/bench_lightstream_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_lightstream_autogen.dir/ParseCache.txt"
  "bench_lightstream_autogen"
  "CMakeFiles/bench_lightstream.dir/bench_lightstream.cpp.o"
  "CMakeFiles/bench_lightstream.dir/bench_lightstream.cpp.o.d"
  "CMakeFiles/bench_lightstream.dir/bench_lightstream_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_lightstream.dir/bench_lightstream_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_lightstream.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
