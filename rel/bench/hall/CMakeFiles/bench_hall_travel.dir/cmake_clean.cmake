file(REMOVE_RECURSE
  "../bench_hall_travel"
  "../bench_hall_travel.pdb"
  "CMakeFiles/bench_hall_travel_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_hall_travel_autogen.dir/ParseCache.txt"
  "bench_hall_travel_autogen"
  "CMakeFiles/bench_hall_travel.dir/bench_hall_travel.cpp.o"
  "CMakeFiles/bench_hall_travel.dir/bench_hall_travel.cpp.o.d"
  "CMakeFiles/bench_hall_travel.dir/bench_hall_travel_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_hall_travel.dir/bench_hall_travel_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_hall_travel.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
