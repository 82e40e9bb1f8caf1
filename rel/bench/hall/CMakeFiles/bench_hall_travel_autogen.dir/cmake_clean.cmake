file(REMOVE_RECURSE
  "CMakeFiles/bench_hall_travel_autogen"
  "bench_hall_travel_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/bench_hall_travel_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
