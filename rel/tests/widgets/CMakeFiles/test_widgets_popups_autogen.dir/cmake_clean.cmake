file(REMOVE_RECURSE
  "CMakeFiles/test_widgets_popups_autogen"
  "test_widgets_popups_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_widgets_popups_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
