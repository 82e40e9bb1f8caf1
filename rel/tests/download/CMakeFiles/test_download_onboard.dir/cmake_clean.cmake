file(REMOVE_RECURSE
  "../../bin/test_download_onboard"
  "../../bin/test_download_onboard.pdb"
  "CMakeFiles/test_download_onboard_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_download_onboard_autogen.dir/ParseCache.txt"
  "test_download_onboard_autogen"
  "CMakeFiles/test_download_onboard.dir/test_download_onboard_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_download_onboard.dir/test_download_onboard_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_download_onboard.dir/tst_onboarddownload.cpp.o"
  "CMakeFiles/test_download_onboard.dir/tst_onboarddownload.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_download_onboard.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
