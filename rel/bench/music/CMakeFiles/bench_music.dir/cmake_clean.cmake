file(REMOVE_RECURSE
  "../bench_music"
  "../bench_music.pdb"
  "CMakeFiles/bench_music_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_music_autogen.dir/ParseCache.txt"
  "bench_music_autogen"
  "CMakeFiles/bench_music.dir/bench_music.cpp.o"
  "CMakeFiles/bench_music.dir/bench_music.cpp.o.d"
  "CMakeFiles/bench_music.dir/bench_music_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_music.dir/bench_music_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_music.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
