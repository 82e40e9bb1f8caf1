file(REMOVE_RECURSE
  "../bench_trigger"
  "../bench_trigger.pdb"
  "CMakeFiles/bench_trigger_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_trigger_autogen.dir/ParseCache.txt"
  "bench_trigger_autogen"
  "CMakeFiles/bench_trigger.dir/bench_trigger.cpp.o"
  "CMakeFiles/bench_trigger.dir/bench_trigger.cpp.o.d"
  "CMakeFiles/bench_trigger.dir/bench_trigger_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_trigger.dir/bench_trigger_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_trigger.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
