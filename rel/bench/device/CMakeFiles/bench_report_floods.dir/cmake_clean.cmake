file(REMOVE_RECURSE
  "../bench_report_floods"
  "../bench_report_floods.pdb"
  "CMakeFiles/bench_report_floods_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_report_floods_autogen.dir/ParseCache.txt"
  "bench_report_floods_autogen"
  "CMakeFiles/bench_report_floods.dir/bench_report_floods.cpp.o"
  "CMakeFiles/bench_report_floods.dir/bench_report_floods.cpp.o.d"
  "CMakeFiles/bench_report_floods.dir/bench_report_floods_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_report_floods.dir/bench_report_floods_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_report_floods.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
