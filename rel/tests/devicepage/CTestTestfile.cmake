# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/devicepage
# Build directory: /work/wt/lead/rel/tests/devicepage
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_devicepage_widgets]=] "/work/wt/lead/rel/bin/test_devicepage_widgets")
set_tests_properties([=[test_devicepage_widgets]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/devicepage/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/devicepage/CMakeLists.txt;0;")
add_test([=[test_devicepage]=] "/work/wt/lead/rel/bin/test_devicepage")
set_tests_properties([=[test_devicepage]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/devicepage/CMakeLists.txt;2;zeblin_add_test;/work/wt/lead/tests/devicepage/CMakeLists.txt;0;")
add_test([=[test_devicepage_shots]=] "/work/wt/lead/rel/bin/test_devicepage_shots")
set_tests_properties([=[test_devicepage_shots]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=xcb" LABELS "xvfb" RESOURCE_LOCK "xdisplay" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/devicepage/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/devicepage/CMakeLists.txt;0;")
add_test([=[test_devicepage_lights]=] "/work/wt/lead/rel/bin/test_devicepage_lights")
set_tests_properties([=[test_devicepage_lights]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" LABELS "device" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/devicepage/CMakeLists.txt;10;zeblin_add_test;/work/wt/lead/tests/devicepage/CMakeLists.txt;0;")
