file(REMOVE_RECURSE
  "../bench_lightpage"
  "../bench_lightpage.pdb"
  "CMakeFiles/bench_lightpage_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_lightpage_autogen.dir/ParseCache.txt"
  "bench_lightpage_autogen"
  "CMakeFiles/bench_lightpage.dir/bench_lightpage.cpp.o"
  "CMakeFiles/bench_lightpage.dir/bench_lightpage.cpp.o.d"
  "CMakeFiles/bench_lightpage.dir/bench_lightpage_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_lightpage.dir/bench_lightpage_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_lightpage.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
