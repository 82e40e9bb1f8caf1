# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/trigger
# Build directory: /work/wt/lead/rel/tests/trigger
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_trigger_controller_part1of2]=] "/work/wt/lead/rel/bin/test_trigger_controller")
set_tests_properties([=[test_trigger_controller_part1of2]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen;ZEBLIN_TEST_PART=1/2" LABELS "device" TIMEOUT "300" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/trigger/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/trigger/CMakeLists.txt;0;")
add_test([=[test_trigger_controller_part2of2]=] "/work/wt/lead/rel/bin/test_trigger_controller")
set_tests_properties([=[test_trigger_controller_part2of2]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen;ZEBLIN_TEST_PART=2/2" LABELS "device" TIMEOUT "300" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/trigger/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/trigger/CMakeLists.txt;0;")
add_test([=[test_trigger_shots]=] "/work/wt/lead/rel/bin/test_trigger_shots")
set_tests_properties([=[test_trigger_shots]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=xcb" LABELS "xvfb" RESOURCE_LOCK "xdisplay" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/trigger/CMakeLists.txt;6;zeblin_add_test;/work/wt/lead/tests/trigger/CMakeLists.txt;0;")
add_test([=[test_trigger_travelbar]=] "/work/wt/lead/rel/bin/test_trigger_travelbar")
set_tests_properties([=[test_trigger_travelbar]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/trigger/CMakeLists.txt;12;zeblin_add_test;/work/wt/lead/tests/trigger/CMakeLists.txt;0;")
add_test([=[test_trigger_page]=] "/work/wt/lead/rel/bin/test_trigger_page")
set_tests_properties([=[test_trigger_page]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/trigger/CMakeLists.txt;14;zeblin_add_test;/work/wt/lead/tests/trigger/CMakeLists.txt;0;")
add_test([=[test_trigger_page_device]=] "/work/wt/lead/rel/bin/test_trigger_page_device")
set_tests_properties([=[test_trigger_page_device]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" LABELS "device" TIMEOUT "200" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/trigger/CMakeLists.txt;16;zeblin_add_test;/work/wt/lead/tests/trigger/CMakeLists.txt;0;")
