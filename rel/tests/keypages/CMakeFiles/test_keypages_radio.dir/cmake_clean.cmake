file(REMOVE_RECURSE
  "../../bin/test_keypages_radio"
  "../../bin/test_keypages_radio.pdb"
  "CMakeFiles/test_keypages_radio_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_keypages_radio_autogen.dir/ParseCache.txt"
  "test_keypages_radio_autogen"
  "CMakeFiles/test_keypages_radio.dir/test_keypages_radio_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_keypages_radio.dir/test_keypages_radio_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_keypages_radio.dir/tst_radiopages.cpp.o"
  "CMakeFiles/test_keypages_radio.dir/tst_radiopages.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_keypages_radio.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
