# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/keyfunction
# Build directory: /work/wt/lead/rel/tests/keyfunction
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_keyassign_host]=] "/work/wt/lead/rel/bin/test_keyassign_host")
set_tests_properties([=[test_keyassign_host]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/keyfunction/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/keyfunction/CMakeLists.txt;0;")
add_test([=[test_keyassign_pages]=] "/work/wt/lead/rel/bin/test_keyassign_pages")
set_tests_properties([=[test_keyassign_pages]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/keyfunction/CMakeLists.txt;2;zeblin_add_test;/work/wt/lead/tests/keyfunction/CMakeLists.txt;0;")
add_test([=[test_keyassign_capture_x11]=] "/work/wt/lead/rel/bin/test_keyassign_capture_x11")
set_tests_properties([=[test_keyassign_capture_x11]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=xcb" LABELS "xvfb" RESOURCE_LOCK "xinput;xdisplay" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/keyfunction/CMakeLists.txt;3;zeblin_add_test;/work/wt/lead/tests/keyfunction/CMakeLists.txt;0;")
add_test([=[test_keyassign_wire]=] "/work/wt/lead/rel/bin/test_keyassign_wire")
set_tests_properties([=[test_keyassign_wire]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "180" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/keyfunction/CMakeLists.txt;5;zeblin_add_test;/work/wt/lead/tests/keyfunction/CMakeLists.txt;0;")
