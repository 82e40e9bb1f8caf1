file(REMOVE_RECURSE
  "../../bin/test_music_page"
  "../../bin/test_music_page.pdb"
  "CMakeFiles/test_music_page_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_music_page_autogen.dir/ParseCache.txt"
  "test_music_page_autogen"
  "CMakeFiles/test_music_page.dir/test_music_page_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_music_page.dir/test_music_page_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_music_page.dir/tst_musicpage.cpp.o"
  "CMakeFiles/test_music_page.dir/tst_musicpage.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_music_page.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
