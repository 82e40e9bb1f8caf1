file(REMOVE_RECURSE
  "../../bin/test_translations"
  "../../bin/test_translations.pdb"
  "CMakeFiles/test_translations_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_translations_autogen.dir/ParseCache.txt"
  "test_translations_autogen"
  "CMakeFiles/test_translations.dir/test_translations_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_translations.dir/test_translations_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_translations.dir/tst_translations.cpp.o"
  "CMakeFiles/test_translations.dir/tst_translations.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_translations.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
