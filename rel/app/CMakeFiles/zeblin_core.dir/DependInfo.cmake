
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/lead/app/BandColourTable.cpp" "app/CMakeFiles/zeblin_core.dir/BandColourTable.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/BandColourTable.cpp.o.d"
  "/work/wt/lead/app/BoundedWait.cpp" "app/CMakeFiles/zeblin_core.dir/BoundedWait.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/BoundedWait.cpp.o.d"
  "/work/wt/lead/app/CommandLine.cpp" "app/CMakeFiles/zeblin_core.dir/CommandLine.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/CommandLine.cpp.o.d"
  "/work/wt/lead/app/CrashHandler.cpp" "app/CMakeFiles/zeblin_core.dir/CrashHandler.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/CrashHandler.cpp.o.d"
  "/work/wt/lead/app/DAppllication.cpp" "app/CMakeFiles/zeblin_core.dir/DAppllication.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/DAppllication.cpp.o.d"
  "/work/wt/lead/app/DDataManager.cpp" "app/CMakeFiles/zeblin_core.dir/DDataManager.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/DDataManager.cpp.o.d"
  "/work/wt/lead/app/DLoginWidget.cpp" "app/CMakeFiles/zeblin_core.dir/DLoginWidget.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/DLoginWidget.cpp.o.d"
  "/work/wt/lead/app/HookObjectRegistry.cpp" "app/CMakeFiles/zeblin_core.dir/HookObjectRegistry.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/HookObjectRegistry.cpp.o.d"
  "/work/wt/lead/app/InstanceGuard.cpp" "app/CMakeFiles/zeblin_core.dir/InstanceGuard.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/InstanceGuard.cpp.o.d"
  "/work/wt/lead/app/PreparedThread.cpp" "app/CMakeFiles/zeblin_core.dir/PreparedThread.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/PreparedThread.cpp.o.d"
  "/work/wt/lead/app/ProgramLocation.cpp" "app/CMakeFiles/zeblin_core.dir/ProgramLocation.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/ProgramLocation.cpp.o.d"
  "/work/wt/lead/app/QtLinguist.cpp" "app/CMakeFiles/zeblin_core.dir/QtLinguist.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/QtLinguist.cpp.o.d"
  "/work/wt/lead/app/QuitSignals.cpp" "app/CMakeFiles/zeblin_core.dir/QuitSignals.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/QuitSignals.cpp.o.d"
  "/work/wt/lead/app/StoreFileAside.cpp" "app/CMakeFiles/zeblin_core.dir/StoreFileAside.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/StoreFileAside.cpp.o.d"
  "/work/wt/lead/app/ThemeColourRecord.cpp" "app/CMakeFiles/zeblin_core.dir/ThemeColourRecord.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/ThemeColourRecord.cpp.o.d"
  "/work/wt/lead/app/ThemeSheets.cpp" "app/CMakeFiles/zeblin_core.dir/ThemeSheets.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/ThemeSheets.cpp.o.d"
  "/work/wt/lead/app/ZeblinSettings.cpp" "app/CMakeFiles/zeblin_core.dir/ZeblinSettings.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/ZeblinSettings.cpp.o.d"
  "/work/wt/lead/app/hooks/GlobalHooks.cpp" "app/CMakeFiles/zeblin_core.dir/hooks/GlobalHooks.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/hooks/GlobalHooks.cpp.o.d"
  "/work/wt/lead/app/hooks/WindowsHookInterface.cpp" "app/CMakeFiles/zeblin_core.dir/hooks/WindowsHookInterface.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/hooks/WindowsHookInterface.cpp.o.d"
  "/work/wt/lead/app/keyfunction/BoundMacroCopy.cpp" "app/CMakeFiles/zeblin_core.dir/keyfunction/BoundMacroCopy.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/keyfunction/BoundMacroCopy.cpp.o.d"
  "/work/wt/lead/app/keyfunction/KeyFunctionStore.cpp" "app/CMakeFiles/zeblin_core.dir/keyfunction/KeyFunctionStore.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/keyfunction/KeyFunctionStore.cpp.o.d"
  "/work/wt/lead/app/keyfunction/KeyFunctionTables.cpp" "app/CMakeFiles/zeblin_core.dir/keyfunction/KeyFunctionTables.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/keyfunction/KeyFunctionTables.cpp.o.d"
  "/work/wt/lead/app/keyfunction/KeyRecord.cpp" "app/CMakeFiles/zeblin_core.dir/keyfunction/KeyRecord.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/keyfunction/KeyRecord.cpp.o.d"
  "/work/wt/lead/app/keyfunction/SeniorKeyRecord.cpp" "app/CMakeFiles/zeblin_core.dir/keyfunction/SeniorKeyRecord.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/keyfunction/SeniorKeyRecord.cpp.o.d"
  "/work/wt/lead/app/names/DDataManagerNames.cpp" "app/CMakeFiles/zeblin_core.dir/names/DDataManagerNames.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/names/DDataManagerNames.cpp.o.d"
  "/work/wt/lead/app/names/FileNameFit.cpp" "app/CMakeFiles/zeblin_core.dir/names/FileNameFit.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/names/FileNameFit.cpp.o.d"
  "/work/wt/lead/app/names/KeyFunctionNames.cpp" "app/CMakeFiles/zeblin_core.dir/names/KeyFunctionNames.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/names/KeyFunctionNames.cpp.o.d"
  "/work/wt/lead/app/widgets/ArrowWidget.cpp" "app/CMakeFiles/zeblin_core.dir/widgets/ArrowWidget.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/widgets/ArrowWidget.cpp.o.d"
  "/work/wt/lead/app/widgets/CbNotice.cpp" "app/CMakeFiles/zeblin_core.dir/widgets/CbNotice.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/widgets/CbNotice.cpp.o.d"
  "/work/wt/lead/app/widgets/DCustomEventTipExplain.cpp" "app/CMakeFiles/zeblin_core.dir/widgets/DCustomEventTipExplain.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/widgets/DCustomEventTipExplain.cpp.o.d"
  "/work/wt/lead/app/widgets/DToolTipExplain.cpp" "app/CMakeFiles/zeblin_core.dir/widgets/DToolTipExplain.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/widgets/DToolTipExplain.cpp.o.d"
  "/work/wt/lead/app/widgets/FlowLayout.cpp" "app/CMakeFiles/zeblin_core.dir/widgets/FlowLayout.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/widgets/FlowLayout.cpp.o.d"
  "/work/wt/lead/app/widgets/FocusFrame.cpp" "app/CMakeFiles/zeblin_core.dir/widgets/FocusFrame.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/widgets/FocusFrame.cpp.o.d"
  "/work/wt/lead/app/widgets/MySlider.cpp" "app/CMakeFiles/zeblin_core.dir/widgets/MySlider.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/widgets/MySlider.cpp.o.d"
  "/work/wt/lead/app/widgets/TextMoveWidget.cpp" "app/CMakeFiles/zeblin_core.dir/widgets/TextMoveWidget.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/widgets/TextMoveWidget.cpp.o.d"
  "/work/wt/lead/app/widgets/ThemedDialogs.cpp" "app/CMakeFiles/zeblin_core.dir/widgets/ThemedDialogs.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/widgets/ThemedDialogs.cpp.o.d"
  "/work/wt/lead/app/widgets/sliderCustomWidget.cpp" "app/CMakeFiles/zeblin_core.dir/widgets/sliderCustomWidget.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/widgets/sliderCustomWidget.cpp.o.d"
  "/work/wt/lead/rel/app/zeblin_core_autogen/mocs_compilation.cpp" "app/CMakeFiles/zeblin_core.dir/zeblin_core_autogen/mocs_compilation.cpp.o" "gcc" "app/CMakeFiles/zeblin_core.dir/zeblin_core_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/lead/rel/platform/CMakeFiles/zeblin_platform.dir/DependInfo.cmake"
  "/work/wt/lead/rel/zeblinsdk/CMakeFiles/zeblinsdk.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
