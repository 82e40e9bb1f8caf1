# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/app
# Build directory: /work/wt/lead/rel/tests/app
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[tst_datamanager]=] "/work/wt/lead/rel/bin/tst_datamanager")
set_tests_properties([=[tst_datamanager]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/app/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/app/CMakeLists.txt;0;")
add_test([=[tst_resources]=] "/work/wt/lead/rel/bin/tst_resources")
set_tests_properties([=[tst_resources]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/app/CMakeLists.txt;2;zeblin_add_test;/work/wt/lead/tests/app/CMakeLists.txt;0;")
add_test([=[tst_commandline]=] "/work/wt/lead/rel/bin/tst_commandline")
set_tests_properties([=[tst_commandline]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/app/CMakeLists.txt;3;zeblin_add_test;/work/wt/lead/tests/app/CMakeLists.txt;0;")
add_test([=[tst_startup]=] "/work/wt/lead/rel/bin/tst_startup")
set_tests_properties([=[tst_startup]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" RESOURCE_LOCK "zeblin_startup_instances" TIMEOUT "300" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/app/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/app/CMakeLists.txt;0;")
add_test([=[test_app_quit]=] "/work/wt/lead/rel/bin/test_app_quit")
set_tests_properties([=[test_app_quit]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" LABELS "device" TIMEOUT "300" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/app/CMakeLists.txt;6;zeblin_add_test;/work/wt/lead/tests/app/CMakeLists.txt;0;")
add_test([=[test_app_nogl]=] "/work/wt/lead/rel/bin/test_app_nogl")
set_tests_properties([=[test_app_nogl]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=xcb" LABELS "xvfb" RESOURCE_LOCK "xdisplay" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/app/CMakeLists.txt;9;zeblin_add_test;/work/wt/lead/tests/app/CMakeLists.txt;0;")
