file(REMOVE_RECURSE
  "../../bin/test_music_levels"
  "../../bin/test_music_levels.pdb"
  "CMakeFiles/test_music_levels_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_music_levels_autogen.dir/ParseCache.txt"
  "test_music_levels_autogen"
  "CMakeFiles/test_music_levels.dir/test_music_levels_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_music_levels.dir/test_music_levels_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_music_levels.dir/tst_musiclevels.cpp.o"
  "CMakeFiles/test_music_levels.dir/tst_musiclevels.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_music_levels.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
