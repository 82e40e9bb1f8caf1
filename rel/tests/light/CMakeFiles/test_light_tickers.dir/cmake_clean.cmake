file(REMOVE_RECURSE
  "../../bin/test_light_tickers"
  "../../bin/test_light_tickers.pdb"
  "CMakeFiles/test_light_tickers_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_light_tickers_autogen.dir/ParseCache.txt"
  "test_light_tickers_autogen"
  "CMakeFiles/test_light_tickers.dir/test_light_tickers_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_light_tickers.dir/test_light_tickers_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_light_tickers.dir/tst_lighttickers.cpp.o"
  "CMakeFiles/test_light_tickers.dir/tst_lighttickers.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_light_tickers.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
