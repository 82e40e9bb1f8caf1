# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/names
# Build directory: /work/wt/lead/rel/tests/names
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_names]=] "/work/wt/lead/rel/bin/test_names")
set_tests_properties([=[test_names]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/names/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/names/CMakeLists.txt;0;")
