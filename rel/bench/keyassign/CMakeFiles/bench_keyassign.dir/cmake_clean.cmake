file(REMOVE_RECURSE
  "../bench_keyassign"
  "../bench_keyassign.pdb"
  "CMakeFiles/bench_keyassign_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_keyassign_autogen.dir/ParseCache.txt"
  "bench_keyassign_autogen"
  "CMakeFiles/bench_keyassign.dir/bench_keyassign.cpp.o"
  "CMakeFiles/bench_keyassign.dir/bench_keyassign.cpp.o.d"
  "CMakeFiles/bench_keyassign.dir/bench_keyassign_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_keyassign.dir/bench_keyassign_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_keyassign.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
