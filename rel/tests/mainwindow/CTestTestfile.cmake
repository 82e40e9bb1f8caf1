# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/mainwindow
# Build directory: /work/wt/lead/rel/tests/mainwindow
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_mainwindow_rules]=] "/work/wt/lead/rel/bin/test_mainwindow_rules")
set_tests_properties([=[test_mainwindow_rules]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/mainwindow/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/mainwindow/CMakeLists.txt;0;")
add_test([=[test_mainwindow]=] "/work/wt/lead/rel/bin/test_mainwindow")
set_tests_properties([=[test_mainwindow]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/mainwindow/CMakeLists.txt;2;zeblin_add_test;/work/wt/lead/tests/mainwindow/CMakeLists.txt;0;")
add_test([=[test_maintray]=] "/work/wt/lead/rel/bin/test_maintray")
set_tests_properties([=[test_maintray]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=xcb" LABELS "xvfb" RESOURCE_LOCK "systray;xdisplay" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/mainwindow/CMakeLists.txt;13;zeblin_add_test;/work/wt/lead/tests/mainwindow/CMakeLists.txt;0;")
add_test([=[test_accessibility]=] "/work/wt/lead/rel/bin/test_accessibility")
set_tests_properties([=[test_accessibility]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/mainwindow/CMakeLists.txt;14;zeblin_add_test;/work/wt/lead/tests/mainwindow/CMakeLists.txt;0;")
add_test([=[test_window_focus]=] "/work/wt/lead/rel/bin/test_window_focus")
set_tests_properties([=[test_window_focus]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=xcb" LABELS "xvfb" RESOURCE_LOCK "xinput;xdisplay" TIMEOUT "300" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/mainwindow/CMakeLists.txt;16;zeblin_add_test;/work/wt/lead/tests/mainwindow/CMakeLists.txt;0;")
