# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/keypages
# Build directory: /work/wt/lead/rel/tests/keypages
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_keypages_radio]=] "/work/wt/lead/rel/bin/test_keypages_radio")
set_tests_properties([=[test_keypages_radio]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/keypages/CMakeLists.txt;2;zeblin_add_test;/work/wt/lead/tests/keypages/CMakeLists.txt;0;")
add_test([=[test_keypages_bind]=] "/work/wt/lead/rel/bin/test_keypages_bind")
set_tests_properties([=[test_keypages_bind]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/keypages/CMakeLists.txt;3;zeblin_add_test;/work/wt/lead/tests/keypages/CMakeLists.txt;0;")
add_test([=[test_keypages_session]=] "/work/wt/lead/rel/bin/test_keypages_session")
set_tests_properties([=[test_keypages_session]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/keypages/CMakeLists.txt;5;zeblin_add_test;/work/wt/lead/tests/keypages/CMakeLists.txt;0;")
