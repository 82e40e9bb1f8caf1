file(REMOVE_RECURSE
  "../../bin/bench_flashing"
  "../../bin/bench_flashing.pdb"
  "CMakeFiles/bench_flashing_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_flashing_autogen.dir/ParseCache.txt"
  "bench_flashing_autogen"
  "CMakeFiles/bench_flashing.dir/bench_flashing.cpp.o"
  "CMakeFiles/bench_flashing.dir/bench_flashing.cpp.o.d"
  "CMakeFiles/bench_flashing.dir/bench_flashing_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_flashing.dir/bench_flashing_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_flashing.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
