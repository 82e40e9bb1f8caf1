file(REMOVE_RECURSE
  "../bench_choicepages"
  "../bench_choicepages.pdb"
  "CMakeFiles/bench_choicepages_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_choicepages_autogen.dir/ParseCache.txt"
  "bench_choicepages_autogen"
  "CMakeFiles/bench_choicepages.dir/bench_choicepages.cpp.o"
  "CMakeFiles/bench_choicepages.dir/bench_choicepages.cpp.o.d"
  "CMakeFiles/bench_choicepages.dir/bench_choicepages_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_choicepages.dir/bench_choicepages_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_choicepages.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
