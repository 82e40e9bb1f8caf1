file(REMOVE_RECURSE
  "../../bin/test_music_capture"
  "../../bin/test_music_capture.pdb"
  "CMakeFiles/test_music_capture_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_music_capture_autogen.dir/ParseCache.txt"
  "test_music_capture_autogen"
  "CMakeFiles/test_music_capture.dir/test_music_capture_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_music_capture.dir/test_music_capture_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_music_capture.dir/tst_musiccapture.cpp.o"
  "CMakeFiles/test_music_capture.dir/tst_musiccapture.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_music_capture.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
