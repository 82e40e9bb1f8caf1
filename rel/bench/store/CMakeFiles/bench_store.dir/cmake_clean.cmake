file(REMOVE_RECURSE
  "../bench_store"
  "../bench_store.pdb"
  "CMakeFiles/bench_store_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_store_autogen.dir/ParseCache.txt"
  "bench_store_autogen"
  "CMakeFiles/bench_store.dir/bench_store.cpp.o"
  "CMakeFiles/bench_store.dir/bench_store.cpp.o.d"
  "CMakeFiles/bench_store.dir/bench_store_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_store.dir/bench_store_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_store.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
