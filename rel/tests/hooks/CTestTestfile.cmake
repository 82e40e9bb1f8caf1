# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/hooks
# Build directory: /work/wt/lead/rel/tests/hooks
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_hooks_procedure]=] "/work/wt/lead/rel/bin/test_hooks_procedure")
set_tests_properties([=[test_hooks_procedure]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/hooks/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/hooks/CMakeLists.txt;0;")
add_test([=[test_hooks_x11]=] "/work/wt/lead/rel/bin/test_hooks_x11")
set_tests_properties([=[test_hooks_x11]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=xcb" LABELS "xvfb" RESOURCE_LOCK "xinput;xdisplay" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/hooks/CMakeLists.txt;2;zeblin_add_test;/work/wt/lead/tests/hooks/CMakeLists.txt;0;")
add_test([=[test_hooks_owner]=] "/work/wt/lead/rel/bin/test_hooks_owner")
set_tests_properties([=[test_hooks_owner]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/hooks/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/hooks/CMakeLists.txt;0;")
