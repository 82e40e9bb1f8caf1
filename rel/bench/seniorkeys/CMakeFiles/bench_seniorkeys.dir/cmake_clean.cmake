file(REMOVE_RECURSE
  "../bench_seniorkeys"
  "../bench_seniorkeys.pdb"
  "CMakeFiles/bench_seniorkeys_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_seniorkeys_autogen.dir/ParseCache.txt"
  "bench_seniorkeys_autogen"
  "CMakeFiles/bench_seniorkeys.dir/bench_seniorkeys.cpp.o"
  "CMakeFiles/bench_seniorkeys.dir/bench_seniorkeys.cpp.o.d"
  "CMakeFiles/bench_seniorkeys.dir/bench_seniorkeys_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_seniorkeys.dir/bench_seniorkeys_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_seniorkeys.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
