file(REMOVE_RECURSE
  "../bench_keyforms"
  "../bench_keyforms.pdb"
  "CMakeFiles/bench_keyforms_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_keyforms_autogen.dir/ParseCache.txt"
  "bench_keyforms_autogen"
  "CMakeFiles/bench_keyforms.dir/bench_keyforms.cpp.o"
  "CMakeFiles/bench_keyforms.dir/bench_keyforms.cpp.o.d"
  "CMakeFiles/bench_keyforms.dir/bench_keyforms_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_keyforms.dir/bench_keyforms_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_keyforms.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
