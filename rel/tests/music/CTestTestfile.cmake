# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/music
# Build directory: /work/wt/lead/rel/tests/music
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_music_levels]=] "/work/wt/lead/rel/bin/test_music_levels")
set_tests_properties([=[test_music_levels]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/music/CMakeLists.txt;2;zeblin_add_test;/work/wt/lead/tests/music/CMakeLists.txt;0;")
add_test([=[test_music_capture]=] "/work/wt/lead/rel/bin/test_music_capture")
set_tests_properties([=[test_music_capture]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" LABELS "pulse" RESOURCE_LOCK "pulse" TIMEOUT "180" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/music/CMakeLists.txt;5;zeblin_add_test;/work/wt/lead/tests/music/CMakeLists.txt;0;")
add_test([=[test_music_page]=] "/work/wt/lead/rel/bin/test_music_page")
set_tests_properties([=[test_music_page]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=xcb" LABELS "xvfb;pulse" RESOURCE_LOCK "pulse;xdisplay" TIMEOUT "180" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/music/CMakeLists.txt;8;zeblin_add_test;/work/wt/lead/tests/music/CMakeLists.txt;0;")
