file(REMOVE_RECURSE
  "CMakeFiles/zeblin_resources_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/zeblin_resources_autogen.dir/ParseCache.txt"
  "zeblin_resources_autogen"
  "CMakeFiles/zeblin_resources.dir/firmware/qrc_firmware_images.cpp.o"
  "CMakeFiles/zeblin_resources.dir/firmware/qrc_firmware_images.cpp.o.d"
  "CMakeFiles/zeblin_resources.dir/resources_anchor.cpp.o"
  "CMakeFiles/zeblin_resources.dir/resources_anchor.cpp.o.d"
  "CMakeFiles/zeblin_resources.dir/zeblin_resources_autogen/EWIEGA46WW/qrc_core.cpp.o"
  "CMakeFiles/zeblin_resources.dir/zeblin_resources_autogen/EWIEGA46WW/qrc_core.cpp.o.d"
  "CMakeFiles/zeblin_resources.dir/zeblin_resources_autogen/EWIEGA46WW/qrc_keyboardview.cpp.o"
  "CMakeFiles/zeblin_resources.dir/zeblin_resources_autogen/EWIEGA46WW/qrc_keyboardview.cpp.o.d"
  "CMakeFiles/zeblin_resources.dir/zeblin_resources_autogen/EWIEGA46WW/qrc_profiles.cpp.o"
  "CMakeFiles/zeblin_resources.dir/zeblin_resources_autogen/EWIEGA46WW/qrc_profiles.cpp.o.d"
  "CMakeFiles/zeblin_resources.dir/zeblin_resources_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/zeblin_resources.dir/zeblin_resources_autogen/mocs_compilation.cpp.o.d"
  "firmware/UpdateFirmwareFile/ZK75W.bin"
  "firmware/UpdateFirmwareFile/ZK75W_Dongle.bin"
  "firmware/UpdateFirmwareFile/ZK87.bin"
  "firmware/UpdateFirmwareFile/ZK98S.ufw"
  "firmware/UpdateFirmwareFile/ZM68HE.ufw"
  "firmware/firmware_images.qrc"
  "firmware/qrc_firmware_images.cpp"
  "zeblin_resources_autogen/EWIEGA46WW/qrc_core.cpp"
  "zeblin_resources_autogen/EWIEGA46WW/qrc_keyboardview.cpp"
  "zeblin_resources_autogen/EWIEGA46WW/qrc_profiles.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/zeblin_resources.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
