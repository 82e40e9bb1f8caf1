file(REMOVE_RECURSE
  "../../bin/test_hooks_procedure"
  "../../bin/test_hooks_procedure.pdb"
  "CMakeFiles/test_hooks_procedure_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/test_hooks_procedure_autogen.dir/ParseCache.txt"
  "test_hooks_procedure_autogen"
  "CMakeFiles/test_hooks_procedure.dir/test_hooks_procedure_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/test_hooks_procedure.dir/test_hooks_procedure_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/test_hooks_procedure.dir/tst_hookprocedure.cpp.o"
  "CMakeFiles/test_hooks_procedure.dir/tst_hookprocedure.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/test_hooks_procedure.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
