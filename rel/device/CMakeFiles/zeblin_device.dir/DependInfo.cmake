
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/lead/device/CurrentKeyboard.cpp" "device/CMakeFiles/zeblin_device.dir/CurrentKeyboard.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/CurrentKeyboard.cpp.o.d"
  "/work/wt/lead/device/DDeviceHidCmdSend.cpp" "device/CMakeFiles/zeblin_device.dir/DDeviceHidCmdSend.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/DDeviceHidCmdSend.cpp.o.d"
  "/work/wt/lead/device/DDeviceKeyboardLink.cpp" "device/CMakeFiles/zeblin_device.dir/DDeviceKeyboardLink.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/DDeviceKeyboardLink.cpp.o.d"
  "/work/wt/lead/device/DDeviceKeyboardLinkPcKeys.cpp" "device/CMakeFiles/zeblin_device.dir/DDeviceKeyboardLinkPcKeys.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/DDeviceKeyboardLinkPcKeys.cpp.o.d"
  "/work/wt/lead/device/DReportParser.cpp" "device/CMakeFiles/zeblin_device.dir/DReportParser.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/DReportParser.cpp.o.d"
  "/work/wt/lead/device/DeviceRegistry.cpp" "device/CMakeFiles/zeblin_device.dir/DeviceRegistry.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/DeviceRegistry.cpp.o.d"
  "/work/wt/lead/device/HallEffectRouter.cpp" "device/CMakeFiles/zeblin_device.dir/HallEffectRouter.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/HallEffectRouter.cpp.o.d"
  "/work/wt/lead/device/MainHidInterFace.cpp" "device/CMakeFiles/zeblin_device.dir/MainHidInterFace.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/MainHidInterFace.cpp.o.d"
  "/work/wt/lead/device/reports/HallEffectReports.cpp" "device/CMakeFiles/zeblin_device.dir/reports/HallEffectReports.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/reports/HallEffectReports.cpp.o.d"
  "/work/wt/lead/device/reports/KeyActionCode.cpp" "device/CMakeFiles/zeblin_device.dir/reports/KeyActionCode.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/reports/KeyActionCode.cpp.o.d"
  "/work/wt/lead/device/reports/LightReports.cpp" "device/CMakeFiles/zeblin_device.dir/reports/LightReports.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/reports/LightReports.cpp.o.d"
  "/work/wt/lead/device/reports/LightStreamReports.cpp" "device/CMakeFiles/zeblin_device.dir/reports/LightStreamReports.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/reports/LightStreamReports.cpp.o.d"
  "/work/wt/lead/device/reports/MacroPackets.cpp" "device/CMakeFiles/zeblin_device.dir/reports/MacroPackets.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/reports/MacroPackets.cpp.o.d"
  "/work/wt/lead/rel/device/zeblin_device_autogen/mocs_compilation.cpp" "device/CMakeFiles/zeblin_device.dir/zeblin_device_autogen/mocs_compilation.cpp.o" "gcc" "device/CMakeFiles/zeblin_device.dir/zeblin_device_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/lead/rel/app/CMakeFiles/zeblin_core.dir/DependInfo.cmake"
  "/work/wt/lead/rel/platform/CMakeFiles/zeblin_platform.dir/DependInfo.cmake"
  "/work/wt/lead/rel/zeblinsdk/CMakeFiles/zeblinsdk.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
