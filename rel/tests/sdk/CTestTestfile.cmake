# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/sdk
# Build directory: /work/wt/lead/rel/tests/sdk
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_sdk_core]=] "/work/wt/lead/rel/bin/test_sdk_core")
set_tests_properties([=[test_sdk_core]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/sdk/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/sdk/CMakeLists.txt;0;")
