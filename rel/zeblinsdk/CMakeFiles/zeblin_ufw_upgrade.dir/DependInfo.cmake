
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/lead/zeblinsdk/firmware/ufwmodule/ZeblinUfwModule.cpp" "zeblinsdk/CMakeFiles/zeblin_ufw_upgrade.dir/firmware/ufwmodule/ZeblinUfwModule.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblin_ufw_upgrade.dir/firmware/ufwmodule/ZeblinUfwModule.cpp.o.d"
  "/work/wt/lead/rel/zeblinsdk/zeblin_ufw_upgrade_autogen/mocs_compilation.cpp" "zeblinsdk/CMakeFiles/zeblin_ufw_upgrade.dir/zeblin_ufw_upgrade_autogen/mocs_compilation.cpp.o" "gcc" "zeblinsdk/CMakeFiles/zeblin_ufw_upgrade.dir/zeblin_ufw_upgrade_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/lead/rel/zeblinsdk/CMakeFiles/zeblinsdk.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
