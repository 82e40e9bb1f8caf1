file(REMOVE_RECURSE
  "../../bin/test_light_streams"
  "../../bin/test_light_streams.pdb"
  "CMakeFiles/test_light_streams_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_light_streams_autogen.dir/ParseCache.txt"
  "test_light_streams_autogen"
  "CMakeFiles/test_light_streams.dir/test_light_streams_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_light_streams.dir/test_light_streams_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_light_streams.dir/tst_lightstreams.cpp.o"
  "CMakeFiles/test_light_streams.dir/tst_lightstreams.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_light_streams.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
