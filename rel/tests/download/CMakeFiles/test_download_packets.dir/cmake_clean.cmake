file(REMOVE_RECURSE
  "../../bin/test_download_packets"
  "../../bin/test_download_packets.pdb"
  "CMakeFiles/test_download_packets_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_download_packets_autogen.dir/ParseCache.txt"
  "test_download_packets_autogen"
  "CMakeFiles/test_download_packets.dir/test_download_packets_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_download_packets.dir/test_download_packets_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_download_packets.dir/tst_packets.cpp.o"
  "CMakeFiles/test_download_packets.dir/tst_packets.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_download_packets.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
