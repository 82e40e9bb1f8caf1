# Every thread the program starts is prepared for crash reports, checked over the program's
# sources:
#   cmake -DZEBLIN_SOURCE_DIR=<source root> -P cmake/ZeblinThreads.cmake
#
# Threads start only through app/PreparedThread (PreparedThreads::start for a std::thread,
# the PreparedThread base for a QThread). Anywhere else in app/, device/, ui/ and platform/,
# making a std::thread, deriving from QThread, QThread::create, std::async, QtConcurrent and
# pthread_create are refused. Holding a std::thread (a member the helper fills) is fine.
# Fails with one line per place.

cmake_minimum_required(VERSION 3.24)

if(NOT ZEBLIN_SOURCE_DIR)
  message(FATAL_ERROR "ZEBLIN_SOURCE_DIR is not set")
endif()
get_filename_component(root "${ZEBLIN_SOURCE_DIR}" ABSOLUTE)

set(helper "app/PreparedThread.h" "app/PreparedThread.cpp")
set(starts
  "std::j?thread[ \t]*[({]"
  "std::j?thread[ \t]+[A-Za-z_][A-Za-z_0-9]*[ \t]*[({]"
  "public[ \t]+QThread([^A-Za-z_0-9:]|$)"
  "QThread::create"
  "std::async"
  "QtConcurrent"
  "pthread_create")

file(GLOB_RECURSE files RELATIVE "${root}"
  "${root}/app/*.cpp" "${root}/app/*.h" "${root}/device/*.cpp" "${root}/device/*.h"
  "${root}/ui/*.cpp" "${root}/ui/*.h" "${root}/platform/*.cpp" "${root}/platform/*.h")
set(wrong "")
foreach(file IN LISTS files)
  if(file IN_LIST helper)
    continue()
  endif()
  file(STRINGS "${root}/${file}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "//.*$" "" code "${line}")
    foreach(pattern IN LISTS starts)
      if(code MATCHES "${pattern}")
        string(APPEND wrong "${file}:${number}: starts a thread outside app/PreparedThread: ${line}\n")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

if(wrong)
  message(FATAL_ERROR "Threads started without the crash handler's preparation:\n${wrong}")
endif()
