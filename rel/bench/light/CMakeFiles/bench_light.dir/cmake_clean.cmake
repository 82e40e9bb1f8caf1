file(REMOVE_RECURSE
  "../bench_light"
  "../bench_light.pdb"
  "CMakeFiles/bench_light_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_light_autogen.dir/ParseCache.txt"
  "bench_light_autogen"
  "CMakeFiles/bench_light.dir/bench_light.cpp.o"
  "CMakeFiles/bench_light.dir/bench_light.cpp.o.d"
  "CMakeFiles/bench_light.dir/bench_light_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_light.dir/bench_light_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_light.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
