file(REMOVE_RECURSE
  "CMakeFiles/test_key_form_download_autogen"
  "test_key_form_download_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_key_form_download_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
