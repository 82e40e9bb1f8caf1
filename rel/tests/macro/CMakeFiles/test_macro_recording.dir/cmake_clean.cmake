file(REMOVE_RECURSE
  "../../bin/test_macro_recording"
  "../../bin/test_macro_recording.pdb"
  "CMakeFiles/test_macro_recording_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_macro_recording_autogen.dir/ParseCache.txt"
  "test_macro_recording_autogen"
  "CMakeFiles/test_macro_recording.dir/test_macro_recording_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_macro_recording.dir/test_macro_recording_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_macro_recording.dir/tst_macrorecording.cpp.o"
  "CMakeFiles/test_macro_recording.dir/tst_macrorecording.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_macro_recording.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
