# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/device
# Build directory: /work/wt/lead/rel/tests/device
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_device_hidsdk]=] "/work/wt/lead/rel/bin/test_device_hidsdk")
set_tests_properties([=[test_device_hidsdk]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" LABELS "device" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/device/CMakeLists.txt;3;zeblin_add_test;/work/wt/lead/tests/device/CMakeLists.txt;0;")
add_test([=[test_device_hidinterface]=] "/work/wt/lead/rel/bin/test_device_hidinterface")
set_tests_properties([=[test_device_hidinterface]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" LABELS "device" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/device/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/device/CMakeLists.txt;0;")
add_test([=[test_device_cmdsend]=] "/work/wt/lead/rel/bin/test_device_cmdsend")
set_tests_properties([=[test_device_cmdsend]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" LABELS "device" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/device/CMakeLists.txt;5;zeblin_add_test;/work/wt/lead/tests/device/CMakeLists.txt;0;")
add_test([=[test_device_currentkeyboard]=] "/work/wt/lead/rel/bin/test_device_currentkeyboard")
set_tests_properties([=[test_device_currentkeyboard]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" LABELS "device" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/device/CMakeLists.txt;6;zeblin_add_test;/work/wt/lead/tests/device/CMakeLists.txt;0;")
add_test([=[test_device_lightreports]=] "/work/wt/lead/rel/bin/test_device_lightreports")
set_tests_properties([=[test_device_lightreports]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" LABELS "device" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/device/CMakeLists.txt;7;zeblin_add_test;/work/wt/lead/tests/device/CMakeLists.txt;0;")
