file(REMOVE_RECURSE
  "../../bin/bench_firmware"
  "../../bin/bench_firmware.pdb"
  "CMakeFiles/bench_firmware_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_firmware_autogen.dir/ParseCache.txt"
  "bench_firmware_autogen"
  "CMakeFiles/bench_firmware.dir/bench_firmware.cpp.o"
  "CMakeFiles/bench_firmware.dir/bench_firmware.cpp.o.d"
  "CMakeFiles/bench_firmware.dir/bench_firmware_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_firmware.dir/bench_firmware_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_firmware.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
