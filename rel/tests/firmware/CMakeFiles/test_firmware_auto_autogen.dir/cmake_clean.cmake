file(REMOVE_RECURSE
  "CMakeFiles/test_firmware_auto_autogen"
  "test_firmware_auto_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/test_firmware_auto_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
