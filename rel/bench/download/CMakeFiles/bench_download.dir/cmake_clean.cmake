file(REMOVE_RECURSE
  "../bench_download"
  "../bench_download.pdb"
  "CMakeFiles/bench_download_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_download_autogen.dir/ParseCache.txt"
  "bench_download_autogen"
  "CMakeFiles/bench_download.dir/bench_download.cpp.o"
  "CMakeFiles/bench_download.dir/bench_download.cpp.o.d"
  "CMakeFiles/bench_download.dir/bench_download_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_download.dir/bench_download_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_download.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
