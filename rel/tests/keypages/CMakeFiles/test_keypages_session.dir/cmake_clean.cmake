file(REMOVE_RECURSE
  "../../bin/test_keypages_session"
  "../../bin/test_keypages_session.pdb"
  "CMakeFiles/test_keypages_session_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_keypages_session_autogen.dir/ParseCache.txt"
  "test_keypages_session_autogen"
  "CMakeFiles/test_keypages_session.dir/test_keypages_session_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_keypages_session.dir/test_keypages_session_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_keypages_session.dir/tst_choicesession.cpp.o"
  "CMakeFiles/test_keypages_session.dir/tst_choicesession.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_keypages_session.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
