file(REMOVE_RECURSE
  "../bench_idle"
  "../bench_idle.pdb"
  "CMakeFiles/bench_idle_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_idle_autogen.dir/ParseCache.txt"
  "bench_idle_autogen"
  "CMakeFiles/bench_idle.dir/bench_idle.cpp.o"
  "CMakeFiles/bench_idle.dir/bench_idle.cpp.o.d"
  "CMakeFiles/bench_idle.dir/bench_idle_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_idle.dir/bench_idle_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_idle.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
