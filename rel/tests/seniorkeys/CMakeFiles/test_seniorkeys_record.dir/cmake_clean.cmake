file(REMOVE_RECURSE
  "../../bin/test_seniorkeys_record"
  "../../bin/test_seniorkeys_record.pdb"
  "CMakeFiles/test_seniorkeys_record_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_seniorkeys_record_autogen.dir/ParseCache.txt"
  "test_seniorkeys_record_autogen"
  "CMakeFiles/test_seniorkeys_record.dir/test_seniorkeys_record_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_seniorkeys_record.dir/test_seniorkeys_record_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_seniorkeys_record.dir/tst_seniorkeyrecord.cpp.o"
  "CMakeFiles/test_seniorkeys_record.dir/tst_seniorkeyrecord.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_seniorkeys_record.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
