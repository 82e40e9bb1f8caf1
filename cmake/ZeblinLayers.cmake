# The layer rule, checked over every source file:
#   cmake -DZEBLIN_SOURCE_DIR=<source root> -P cmake/ZeblinLayers.cmake
#
# Layers from the bottom: sdk (sdk/ and zeblinsdk/), platform, app, device, ui, and the
# executable's own folder app/main/ on top. A file includes only headers of its own layer or
# of one below it. Inside the SDK, only zeblinsdk/ itself and the test side (tests/, bench/,
# fuzz/, which drive the emulator and the store's reader) may include a header of zeblinsdk/;
# everybody else reaches the SDK through the published headers in sdk/. The headers of
# libudev, X11 (with XTest and Qt's X11 extras), libpulse and FFTW are included only in
# platform/.
#
# Quoted includes are resolved as the compiler does: beside the including file first, then
# along the include folders the libraries publish. Fails with one line per wrong include.

cmake_minimum_required(VERSION 3.24)

if(NOT ZEBLIN_SOURCE_DIR)
  message(FATAL_ERROR "ZEBLIN_SOURCE_DIR is not set")
endif()
get_filename_component(root "${ZEBLIN_SOURCE_DIR}" ABSOLUTE)

# Where the libraries point the compiler, in the order a quoted include is searched.
set(search_dirs
  "${root}" "${root}/app" "${root}/app/widgets" "${root}/device"
  "${root}/ui" "${root}/ui/mainwidget" "${root}/ui/mainwidget/devicePage"
  "${root}/sdk" "${root}/zeblinsdk" "${root}/tests/common")

# Includes of a system library that a file outside platform/ may still write, with the reason.
# Each entry: "<file relative to the root>|<header>".
set(system_header_exceptions
  # The hook tests type on their own display through XTest, as a user would.
  "tests/hooks/XTestInjector.h|X11/XKBlib.h"
  "tests/hooks/XTestInjector.h|X11/Xlib.h"
  "tests/hooks/XTestInjector.h|X11/extensions/XTest.h"
  "tests/hooks/XTestInjector.h|X11/keysym.h"
  # The music benchmark plays its tone through a playback stream of its own, as a music
  # player would, so that no pipe or helper program queues sound in front of it.
  "tests/music/TonePlayer.h|pulse/error.h"
  "tests/music/TonePlayer.h|pulse/simple.h")

set(system_library_headers "^(libudev\\.h|X11/|xcb/|QX11Info|QtX11Extras/|pulse/|fftw3)")

# Layer of a path relative to the root: sdk=0 .. main=5, test=6 (tests, benchmarks, fuzzing),
# tool=7 (build-time tools), none=-1.
function(zeblin_layer_of rel out_rank out_name)
  set(rank -1)
  set(name none)
  if(rel MATCHES "^(sdk|zeblinsdk)/")
    set(rank 0)
    set(name sdk)
  elseif(rel MATCHES "^platform/")
    set(rank 1)
    set(name platform)
  elseif(rel MATCHES "^app/main/")
    set(rank 5)
    set(name "app/main")
  elseif(rel MATCHES "^app/")
    set(rank 2)
    set(name app)
  elseif(rel MATCHES "^device/")
    set(rank 3)
    set(name device)
  elseif(rel MATCHES "^ui/")
    set(rank 4)
    set(name ui)
  elseif(rel MATCHES "^(tests|bench|fuzz)/")
    set(rank 6)
    set(name test)
  elseif(rel MATCHES "^tools/")
    set(rank 7)
    set(name tool)
  endif()
  set(${out_rank} ${rank} PARENT_SCOPE)
  set(${out_name} ${name} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${root}"
  "${root}/sdk/*.h" "${root}/sdk/*.cpp"
  "${root}/zeblinsdk/*.h" "${root}/zeblinsdk/*.c" "${root}/zeblinsdk/*.cpp"
  "${root}/platform/*.h" "${root}/platform/*.cpp"
  "${root}/app/*.h" "${root}/app/*.cpp"
  "${root}/device/*.h" "${root}/device/*.cpp"
  "${root}/ui/*.h" "${root}/ui/*.cpp"
  "${root}/tests/*.h" "${root}/tests/*.cpp"
  "${root}/bench/*.h" "${root}/bench/*.cpp"
  "${root}/fuzz/*.h" "${root}/fuzz/*.cpp"
  "${root}/tools/*.h" "${root}/tools/*.cpp")
# A Designer form's generated header (ui_<form>.h) belongs where the form lies.
file(GLOB_RECURSE forms RELATIVE "${root}" "${root}/app/*.ui" "${root}/ui/*.ui")

# Last resort for a quoted include no search folder holds (a test's private include folder):
# the one file of that name, if only one exists.
set(known_names)
foreach(rel IN LISTS sources forms)
  get_filename_component(base "${rel}" NAME)
  string(MAKE_C_IDENTIFIER "${base}" key)
  if(DEFINED by_name_${key})
    set(by_name_${key} "")
  else()
    set(by_name_${key} "${rel}")
  endif()
endforeach()

set(violations)
set(checked 0)
foreach(rel IN LISTS sources)
  zeblin_layer_of("${rel}" from_rank from_name)
  get_filename_component(from_dir "${root}/${rel}" DIRECTORY)
  file(STRINGS "${root}/${rel}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*([<\"])([^\">]+)[\">]")
      continue()
    endif()
    set(quote "${CMAKE_MATCH_1}")
    set(header "${CMAKE_MATCH_2}")
    math(EXPR checked "${checked} + 1")

    if(header MATCHES "${system_library_headers}")
      if(NOT from_name STREQUAL "platform" AND NOT "${rel}|${header}" IN_LIST system_header_exceptions)
        list(APPEND violations "${rel}: includes <${header}>, a system library header only platform/ may include")
      endif()
      continue()
    endif()

    # Resolve to a file of the tree.
    set(target "")
    set(lookup "${header}")
    set(dirs ${search_dirs})
    if(header MATCHES "^(.*/)?ui_([^/]+)\\.h$")
      set(lookup "${CMAKE_MATCH_1}${CMAKE_MATCH_2}.ui")
    endif()
    if(quote STREQUAL "\"")
      list(PREPEND dirs "${from_dir}")
    endif()
    foreach(dir IN LISTS dirs)
      if(EXISTS "${dir}/${lookup}" AND NOT IS_DIRECTORY "${dir}/${lookup}")
        file(RELATIVE_PATH target "${root}" "${dir}/${lookup}")
        break()
      endif()
    endforeach()
    if(target STREQUAL "" AND quote STREQUAL "\"")
      get_filename_component(base "${lookup}" NAME)
      string(MAKE_C_IDENTIFIER "${base}" key)
      if(DEFINED by_name_${key})
        set(target "${by_name_${key}}")
      endif()
    endif()
    if(target STREQUAL "")
      continue() # a generated header or one of a library outside the tree
    endif()

    zeblin_layer_of("${target}" to_rank to_name)
    if(to_rank LESS 0)
      continue()
    endif()
    if(target MATCHES "^zeblinsdk/" AND NOT rel MATCHES "^(zeblinsdk|tests|bench|fuzz)/")
      list(APPEND violations "${rel}: includes ${target}, inside the SDK (use a published header of sdk/)")
    elseif(from_rank GREATER_EQUAL 0 AND from_rank LESS 6 AND to_rank GREATER from_rank)
      list(APPEND violations "${rel}: includes ${target}, of the ${to_name} layer above ${from_name}")
    elseif(to_rank GREATER_EQUAL 6 AND NOT from_rank EQUAL to_rank)
      list(APPEND violations "${rel}: includes ${target}, of ${to_name} code")
    endif()
  endforeach()
endforeach()

list(LENGTH sources file_count)
list(LENGTH violations violation_count)
if(violation_count GREATER 0)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "${violation_count} include(s) break the layer rule:\n  ${text}")
endif()
message(STATUS "layer rule kept: ${checked} includes in ${file_count} files")
