# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/link
# Build directory: /work/wt/lead/rel/tests/link
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_link_report_parser]=] "/work/wt/lead/rel/bin/test_link_report_parser")
set_tests_properties([=[test_link_report_parser]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/link/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/link/CMakeLists.txt;0;")
add_test([=[test_link_dispatch]=] "/work/wt/lead/rel/bin/test_link_dispatch")
set_tests_properties([=[test_link_dispatch]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/link/CMakeLists.txt;2;zeblin_add_test;/work/wt/lead/tests/link/CMakeLists.txt;0;")
add_test([=[test_link_pckeys]=] "/work/wt/lead/rel/bin/test_link_pckeys")
set_tests_properties([=[test_link_pckeys]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=xcb" LABELS "xvfb" RESOURCE_LOCK "xinput;xdisplay" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/link/CMakeLists.txt;3;zeblin_add_test;/work/wt/lead/tests/link/CMakeLists.txt;0;")
add_test([=[test_link_startup]=] "/work/wt/lead/rel/bin/test_link_startup")
set_tests_properties([=[test_link_startup]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/link/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/link/CMakeLists.txt;0;")
add_test([=[test_link_hall_reports]=] "/work/wt/lead/rel/bin/test_link_hall_reports")
set_tests_properties([=[test_link_hall_reports]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/link/CMakeLists.txt;5;zeblin_add_test;/work/wt/lead/tests/link/CMakeLists.txt;0;")
