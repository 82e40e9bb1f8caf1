file(REMOVE_RECURSE
  "CMakeFiles/zeblin_ufw_upgrade_autogen"
  "zeblin_ufw_upgrade_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/zeblin_ufw_upgrade_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
