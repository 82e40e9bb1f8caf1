file(REMOVE_RECURSE
  "CMakeFiles/zeblinsdk_autogen"
  "zeblinsdk_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/zeblinsdk_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
