file(REMOVE_RECURSE
  "CMakeFiles/zeblin_update_translations"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/zeblin_update_translations.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
