file(REMOVE_RECURSE
  "../bin/libzeblin_ufw_upgrade.pdb"
  "../bin/libzeblin_ufw_upgrade.so"
  "CMakeFiles/zeblin_ufw_upgrade_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/zeblin_ufw_upgrade_autogen.dir/ParseCache.txt"
  "zeblin_ufw_upgrade_autogen"
  "CMakeFiles/zeblin_ufw_upgrade.dir/firmware/ufwmodule/ZeblinUfwModule.cpp.o"
  "CMakeFiles/zeblin_ufw_upgrade.dir/firmware/ufwmodule/ZeblinUfwModule.cpp.o.d"
  "CMakeFiles/zeblin_ufw_upgrade.dir/zeblin_ufw_upgrade_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/zeblin_ufw_upgrade.dir/zeblin_ufw_upgrade_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zeblin_ufw_upgrade.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
