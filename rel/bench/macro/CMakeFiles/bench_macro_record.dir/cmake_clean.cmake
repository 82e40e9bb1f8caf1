file(REMOVE_RECURSE
  "../bench_macro_record"
  "../bench_macro_record.pdb"
  "CMakeFiles/bench_macro_record_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_macro_record_autogen.dir/ParseCache.txt"
  "bench_macro_record_autogen"
  "CMakeFiles/bench_macro_record.dir/bench_macro_record.cpp.o"
  "CMakeFiles/bench_macro_record.dir/bench_macro_record.cpp.o.d"
  "CMakeFiles/bench_macro_record.dir/bench_macro_record_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_macro_record.dir/bench_macro_record_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_macro_record.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
