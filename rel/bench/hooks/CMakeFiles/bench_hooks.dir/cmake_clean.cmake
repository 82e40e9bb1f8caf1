file(REMOVE_RECURSE
  "../bench_hooks"
  "../bench_hooks.pdb"
  "CMakeFiles/bench_hooks_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_hooks_autogen.dir/ParseCache.txt"
  "bench_hooks_autogen"
  "CMakeFiles/bench_hooks.dir/bench_hooks.cpp.o"
  "CMakeFiles/bench_hooks.dir/bench_hooks.cpp.o.d"
  "CMakeFiles/bench_hooks.dir/bench_hooks_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_hooks.dir/bench_hooks_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_hooks.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
