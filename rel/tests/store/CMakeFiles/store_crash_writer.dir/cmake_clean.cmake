file(REMOVE_RECURSE
  "../../bin/store_crash_writer"
  "../../bin/store_crash_writer.pdb"
  "CMakeFiles/store_crash_writer_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/store_crash_writer_autogen.dir/ParseCache.txt"
  "store_crash_writer_autogen"
  "CMakeFiles/store_crash_writer.dir/store_crash_writer.cpp.o"
  "CMakeFiles/store_crash_writer.dir/store_crash_writer.cpp.o.d"
  "CMakeFiles/store_crash_writer.dir/store_crash_writer_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/store_crash_writer.dir/store_crash_writer_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/store_crash_writer.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
