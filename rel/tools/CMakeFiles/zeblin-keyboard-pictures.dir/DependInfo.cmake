
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/lead/ui/mainwidget/devicePage/keyboardView/KeyboardLayout.cpp" "tools/CMakeFiles/zeblin-keyboard-pictures.dir/__/ui/mainwidget/devicePage/keyboardView/KeyboardLayout.cpp.o" "gcc" "tools/CMakeFiles/zeblin-keyboard-pictures.dir/__/ui/mainwidget/devicePage/keyboardView/KeyboardLayout.cpp.o.d"
  "/work/wt/lead/tools/keyboard-pictures/KeyboardPicturePainter.cpp" "tools/CMakeFiles/zeblin-keyboard-pictures.dir/keyboard-pictures/KeyboardPicturePainter.cpp.o" "gcc" "tools/CMakeFiles/zeblin-keyboard-pictures.dir/keyboard-pictures/KeyboardPicturePainter.cpp.o.d"
  "/work/wt/lead/tools/keyboard-pictures/main.cpp" "tools/CMakeFiles/zeblin-keyboard-pictures.dir/keyboard-pictures/main.cpp.o" "gcc" "tools/CMakeFiles/zeblin-keyboard-pictures.dir/keyboard-pictures/main.cpp.o.d"
  "/work/wt/lead/rel/tools/zeblin-keyboard-pictures_autogen/mocs_compilation.cpp" "tools/CMakeFiles/zeblin-keyboard-pictures.dir/zeblin-keyboard-pictures_autogen/mocs_compilation.cpp.o" "gcc" "tools/CMakeFiles/zeblin-keyboard-pictures.dir/zeblin-keyboard-pictures_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/lead/rel/zeblinsdk/CMakeFiles/zeblinsdk.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
