# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/settings
# Build directory: /work/wt/lead/rel/tests/settings
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_settings]=] "/work/wt/lead/rel/bin/test_settings")
set_tests_properties([=[test_settings]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/settings/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/settings/CMakeLists.txt;0;")
