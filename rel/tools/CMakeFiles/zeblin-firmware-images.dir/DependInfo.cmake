
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/lead/tools/firmware-images/main.cpp" "tools/CMakeFiles/zeblin-firmware-images.dir/firmware-images/main.cpp.o" "gcc" "tools/CMakeFiles/zeblin-firmware-images.dir/firmware-images/main.cpp.o.d"
  "/work/wt/lead/rel/tools/zeblin-firmware-images_autogen/mocs_compilation.cpp" "tools/CMakeFiles/zeblin-firmware-images.dir/zeblin-firmware-images_autogen/mocs_compilation.cpp.o" "gcc" "tools/CMakeFiles/zeblin-firmware-images.dir/zeblin-firmware-images_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/lead/rel/zeblinsdk/CMakeFiles/zeblinsdk.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
