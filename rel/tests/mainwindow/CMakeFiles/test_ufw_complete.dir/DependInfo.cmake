
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/lead/tests/mainwindow/fake_ufw_library.c" "tests/mainwindow/CMakeFiles/test_ufw_complete.dir/fake_ufw_library.c.o" "gcc" "tests/mainwindow/CMakeFiles/test_ufw_complete.dir/fake_ufw_library.c.o.d"
  "/work/wt/lead/rel/tests/mainwindow/test_ufw_complete_autogen/mocs_compilation.cpp" "tests/mainwindow/CMakeFiles/test_ufw_complete.dir/test_ufw_complete_autogen/mocs_compilation.cpp.o" "gcc" "tests/mainwindow/CMakeFiles/test_ufw_complete.dir/test_ufw_complete_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
