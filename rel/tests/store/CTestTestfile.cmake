# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/store
# Build directory: /work/wt/lead/rel/tests/store
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_store_profiles]=] "/work/wt/lead/rel/bin/test_store_profiles")
set_tests_properties([=[test_store_profiles]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/store/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/store/CMakeLists.txt;0;")
add_test([=[test_store_lights]=] "/work/wt/lead/rel/bin/test_store_lights")
set_tests_properties([=[test_store_lights]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/store/CMakeLists.txt;2;zeblin_add_test;/work/wt/lead/tests/store/CMakeLists.txt;0;")
add_test([=[test_store_macros]=] "/work/wt/lead/rel/bin/test_store_macros")
set_tests_properties([=[test_store_macros]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/store/CMakeLists.txt;3;zeblin_add_test;/work/wt/lead/tests/store/CMakeLists.txt;0;")
add_test([=[test_store_full_disk]=] "/work/wt/lead/rel/bin/test_store_full_disk")
set_tests_properties([=[test_store_full_disk]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/store/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/store/CMakeLists.txt;0;")
add_test([=[test_store_crash]=] "/work/wt/lead/rel/bin/test_store_crash")
set_tests_properties([=[test_store_crash]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "300" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/store/CMakeLists.txt;10;zeblin_add_test;/work/wt/lead/tests/store/CMakeLists.txt;0;")
