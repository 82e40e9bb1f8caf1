# Helpers shared by the project's CMake files.

# Sources of a folder and every folder below it (new files are picked up without
# editing any CMake file).
function(zeblin_glob_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.ui)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Adds the resource bundle's objects to a target.
function(zeblin_use_resources target)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:zeblin_resources>)
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt.
function(zeblin_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
