file(REMOVE_RECURSE
  "../../bin/test_store_full_disk"
  "../../bin/test_store_full_disk.pdb"
  "CMakeFiles/test_store_full_disk_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_store_full_disk_autogen.dir/ParseCache.txt"
  "test_store_full_disk_autogen"
  "CMakeFiles/test_store_full_disk.dir/test_store_full_disk_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_store_full_disk.dir/test_store_full_disk_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_store_full_disk.dir/tst_storefulldisk.cpp.o"
  "CMakeFiles/test_store_full_disk.dir/tst_storefulldisk.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_store_full_disk.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
