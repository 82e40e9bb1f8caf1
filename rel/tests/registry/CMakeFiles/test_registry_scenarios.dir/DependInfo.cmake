
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/lead/rel/tests/registry/test_registry_scenarios_autogen/mocs_compilation.cpp" "tests/registry/CMakeFiles/test_registry_scenarios.dir/test_registry_scenarios_autogen/mocs_compilation.cpp.o" "gcc" "tests/registry/CMakeFiles/test_registry_scenarios.dir/test_registry_scenarios_autogen/mocs_compilation.cpp.o.d"
  "/work/wt/lead/tests/registry/tst_registryscenarios.cpp" "tests/registry/CMakeFiles/test_registry_scenarios.dir/tst_registryscenarios.cpp.o" "gcc" "tests/registry/CMakeFiles/test_registry_scenarios.dir/tst_registryscenarios.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/lead/rel/ui/CMakeFiles/zeblin_ui.dir/DependInfo.cmake"
  "/work/wt/lead/rel/device/CMakeFiles/zeblin_device.dir/DependInfo.cmake"
  "/work/wt/lead/rel/app/CMakeFiles/zeblin_core.dir/DependInfo.cmake"
  "/work/wt/lead/rel/platform/CMakeFiles/zeblin_platform.dir/DependInfo.cmake"
  "/work/wt/lead/rel/zeblinsdk/CMakeFiles/zeblinsdk.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
