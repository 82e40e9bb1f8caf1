
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/lead/zeblinsdk/core/SdkCore.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/core/SdkCore.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/core/SdkCore.cpp.o.d"
  "/work/wt/lead/zeblinsdk/core/SdkInit.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/core/SdkInit.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/core/SdkInit.cpp.o.d"
  "/work/wt/lead/zeblinsdk/emulator/BootloaderHandlers.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/BootloaderHandlers.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/BootloaderHandlers.cpp.o.d"
  "/work/wt/lead/zeblinsdk/emulator/CustomLightHandlers.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/CustomLightHandlers.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/CustomLightHandlers.cpp.o.d"
  "/work/wt/lead/zeblinsdk/emulator/DiskModeHandlers.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/DiskModeHandlers.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/DiskModeHandlers.cpp.o.d"
  "/work/wt/lead/zeblinsdk/emulator/EmulatedKeyboard.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/EmulatedKeyboard.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/EmulatedKeyboard.cpp.o.d"
  "/work/wt/lead/zeblinsdk/emulator/EmulatorHub.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/EmulatorHub.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/EmulatorHub.cpp.o.d"
  "/work/wt/lead/zeblinsdk/emulator/HallEffectHandlers.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/HallEffectHandlers.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/HallEffectHandlers.cpp.o.d"
  "/work/wt/lead/zeblinsdk/emulator/LightStreamHandlers.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/LightStreamHandlers.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/LightStreamHandlers.cpp.o.d"
  "/work/wt/lead/zeblinsdk/emulator/LinkReports.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/LinkReports.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/LinkReports.cpp.o.d"
  "/work/wt/lead/zeblinsdk/emulator/OnboardHandlers.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/OnboardHandlers.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/OnboardHandlers.cpp.o.d"
  "/work/wt/lead/zeblinsdk/emulator/StartupHandlers.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/StartupHandlers.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/emulator/StartupHandlers.cpp.o.d"
  "/work/wt/lead/zeblinsdk/firmware/EmulatedDrives.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/firmware/EmulatedDrives.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/firmware/EmulatedDrives.cpp.o.d"
  "/work/wt/lead/zeblinsdk/firmware/FirmwareImage.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/firmware/FirmwareImage.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/firmware/FirmwareImage.cpp.o.d"
  "/work/wt/lead/zeblinsdk/firmware/FirmwareUpgrade.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/firmware/FirmwareUpgrade.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/firmware/FirmwareUpgrade.cpp.o.d"
  "/work/wt/lead/zeblinsdk/hid/HidDevices.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/hid/HidDevices.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/hid/HidDevices.cpp.o.d"
  "/work/wt/lead/zeblinsdk/hid/ModelCatalog.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/hid/ModelCatalog.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/hid/ModelCatalog.cpp.o.d"
  "/work/wt/lead/zeblinsdk/hid/PacingTimer.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/hid/PacingTimer.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/hid/PacingTimer.cpp.o.d"
  "/work/wt/lead/zeblinsdk/light/KeyEffects.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/light/KeyEffects.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/light/KeyEffects.cpp.o.d"
  "/work/wt/lead/zeblinsdk/light/LightCalls.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/light/LightCalls.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/light/LightCalls.cpp.o.d"
  "/work/wt/lead/zeblinsdk/light/LightMaths.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/light/LightMaths.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/light/LightMaths.cpp.o.d"
  "/work/wt/lead/zeblinsdk/light/SideEffects.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/light/SideEffects.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/light/SideEffects.cpp.o.d"
  "/work/wt/lead/zeblinsdk/store/ImportExportCalls.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/ImportExportCalls.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/ImportExportCalls.cpp.o.d"
  "/work/wt/lead/zeblinsdk/store/KeyFunctionCalls.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/KeyFunctionCalls.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/KeyFunctionCalls.cpp.o.d"
  "/work/wt/lead/zeblinsdk/store/LightCalls.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/LightCalls.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/LightCalls.cpp.o.d"
  "/work/wt/lead/zeblinsdk/store/MacroCalls.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/MacroCalls.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/MacroCalls.cpp.o.d"
  "/work/wt/lead/zeblinsdk/store/ProfileCalls.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/ProfileCalls.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/ProfileCalls.cpp.o.d"
  "/work/wt/lead/zeblinsdk/store/SdkText.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/SdkText.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/SdkText.cpp.o.d"
  "/work/wt/lead/zeblinsdk/store/SeniorKeyCalls.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/SeniorKeyCalls.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/SeniorKeyCalls.cpp.o.d"
  "/work/wt/lead/zeblinsdk/store/StoreFiles.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/StoreFiles.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/StoreFiles.cpp.o.d"
  "/work/wt/lead/zeblinsdk/store/StoreModel.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/StoreModel.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/StoreModel.cpp.o.d"
  "/work/wt/lead/zeblinsdk/store/StoreText.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/StoreText.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/StoreText.cpp.o.d"
  "/work/wt/lead/zeblinsdk/store/StoreXml.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/StoreXml.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/store/StoreXml.cpp.o.d"
  "/work/wt/lead/rel/zeblinsdk/zeblinsdk_autogen/OXTXV4I6DD/qrc_models.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/zeblinsdk_autogen/OXTXV4I6DD/qrc_models.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/zeblinsdk_autogen/OXTXV4I6DD/qrc_models.cpp.o.d"
  "/work/wt/lead/rel/zeblinsdk/zeblinsdk_autogen/mocs_compilation.cpp" "zeblinsdk/CMakeFiles/zeblinsdk.dir/zeblinsdk_autogen/mocs_compilation.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblinsdk.dir/zeblinsdk_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
