
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/lead/platform/DApplicationLauncher.cpp" "platform/CMakeFiles/zeblin_platform.dir/DApplicationLauncher.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/DApplicationLauncher.cpp.o.d"
  "/work/wt/lead/platform/DClipboardTextPaster.cpp" "platform/CMakeFiles/zeblin_platform.dir/DClipboardTextPaster.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/DClipboardTextPaster.cpp.o.d"
  "/work/wt/lead/platform/DXTestKeySender.cpp" "platform/CMakeFiles/zeblin_platform.dir/DXTestKeySender.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/DXTestKeySender.cpp.o.d"
  "/work/wt/lead/platform/DeviceChangeSource.cpp" "platform/CMakeFiles/zeblin_platform.dir/DeviceChangeSource.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/DeviceChangeSource.cpp.o.d"
  "/work/wt/lead/platform/FFTRealWrapper.cpp" "platform/CMakeFiles/zeblin_platform.dir/FFTRealWrapper.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/FFTRealWrapper.cpp.o.d"
  "/work/wt/lead/platform/HidrawAccess.cpp" "platform/CMakeFiles/zeblin_platform.dir/HidrawAccess.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/HidrawAccess.cpp.o.d"
  "/work/wt/lead/platform/InputHookLayer.cpp" "platform/CMakeFiles/zeblin_platform.dir/InputHookLayer.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/InputHookLayer.cpp.o.d"
  "/work/wt/lead/platform/InstanceSegment.cpp" "platform/CMakeFiles/zeblin_platform.dir/InstanceSegment.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/InstanceSegment.cpp.o.d"
  "/work/wt/lead/platform/SoundOutputCapture.cpp" "platform/CMakeFiles/zeblin_platform.dir/SoundOutputCapture.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/SoundOutputCapture.cpp.o.d"
  "/work/wt/lead/platform/StaleSaveFiles.cpp" "platform/CMakeFiles/zeblin_platform.dir/StaleSaveFiles.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/StaleSaveFiles.cpp.o.d"
  "/work/wt/lead/platform/TranslucentWindows.cpp" "platform/CMakeFiles/zeblin_platform.dir/TranslucentWindows.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/TranslucentWindows.cpp.o.d"
  "/work/wt/lead/platform/UdevDeviceChangeSource.cpp" "platform/CMakeFiles/zeblin_platform.dir/UdevDeviceChangeSource.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/UdevDeviceChangeSource.cpp.o.d"
  "/work/wt/lead/platform/x11/XInputHookLayer.cpp" "platform/CMakeFiles/zeblin_platform.dir/x11/XInputHookLayer.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/x11/XInputHookLayer.cpp.o.d"
  "/work/wt/lead/platform/x11/XKeyTranslator.cpp" "platform/CMakeFiles/zeblin_platform.dir/x11/XKeyTranslator.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/x11/XKeyTranslator.cpp.o.d"
  "/work/wt/lead/rel/platform/zeblin_platform_autogen/mocs_compilation.cpp" "platform/CMakeFiles/zeblin_platform.dir/zeblin_platform_autogen/mocs_compilation.cpp.o" "gcc" "platform/CMakeFiles/zeblin_platform.dir/zeblin_platform_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/lead/rel/zeblinsdk/CMakeFiles/zeblinsdk.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
