file(REMOVE_RECURSE
  "../bench_idle_bare"
  "../bench_idle_bare.pdb"
  "CMakeFiles/bench_idle_bare_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_idle_bare_autogen.dir/ParseCache.txt"
  "bench_idle_bare_autogen"
  "CMakeFiles/bench_idle_bare.dir/bare_window.cpp.o"
  "CMakeFiles/bench_idle_bare.dir/bare_window.cpp.o.d"
  "CMakeFiles/bench_idle_bare.dir/bench_idle_bare_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_idle_bare.dir/bench_idle_bare_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_idle_bare.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
