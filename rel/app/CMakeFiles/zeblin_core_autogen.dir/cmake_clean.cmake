file(REMOVE_RECURSE
  "CMakeFiles/zeblin_core_autogen"
  "zeblin_core_autogen/include/ui_DLoginWidget.h"
  "zeblin_core_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/zeblin_core_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
