file(REMOVE_RECURSE
  "../bench_macro"
  "../bench_macro.pdb"
  "CMakeFiles/bench_macro_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_macro_autogen.dir/ParseCache.txt"
  "bench_macro_autogen"
  "CMakeFiles/bench_macro.dir/bench_macro.cpp.o"
  "CMakeFiles/bench_macro.dir/bench_macro.cpp.o.d"
  "CMakeFiles/bench_macro.dir/bench_macro_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_macro.dir/bench_macro_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_macro.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
