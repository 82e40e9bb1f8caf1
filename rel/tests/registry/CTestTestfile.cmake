# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/registry
# Build directory: /work/wt/lead/rel/tests/registry
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_registry_scenarios_part1of2]=] "/work/wt/lead/rel/bin/test_registry_scenarios")
set_tests_properties([=[test_registry_scenarios_part1of2]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen;ZEBLIN_TEST_PART=1/2" LABELS "device" TIMEOUT "420" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/registry/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/registry/CMakeLists.txt;0;")
add_test([=[test_registry_scenarios_part2of2]=] "/work/wt/lead/rel/bin/test_registry_scenarios")
set_tests_properties([=[test_registry_scenarios_part2of2]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen;ZEBLIN_TEST_PART=2/2" LABELS "device" TIMEOUT "420" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/registry/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/registry/CMakeLists.txt;0;")
add_test([=[test_registry_udevmapping]=] "/work/wt/lead/rel/bin/test_registry_udevmapping")
set_tests_properties([=[test_registry_udevmapping]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/registry/CMakeLists.txt;5;zeblin_add_test;/work/wt/lead/tests/registry/CMakeLists.txt;0;")
add_test([=[test_registry_devicelist]=] "/work/wt/lead/rel/bin/test_registry_devicelist")
set_tests_properties([=[test_registry_devicelist]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=xcb" LABELS "xvfb" RESOURCE_LOCK "xdisplay" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/registry/CMakeLists.txt;6;zeblin_add_test;/work/wt/lead/tests/registry/CMakeLists.txt;0;")
