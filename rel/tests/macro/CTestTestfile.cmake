# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/macro
# Build directory: /work/wt/lead/rel/tests/macro
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_macro_records]=] "/work/wt/lead/rel/bin/test_macro_records")
set_tests_properties([=[test_macro_records]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/macro/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/macro/CMakeLists.txt;0;")
add_test([=[test_macro_dialog]=] "/work/wt/lead/rel/bin/test_macro_dialog")
set_tests_properties([=[test_macro_dialog]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/macro/CMakeLists.txt;2;zeblin_add_test;/work/wt/lead/tests/macro/CMakeLists.txt;0;")
add_test([=[test_macro_recording]=] "/work/wt/lead/rel/bin/test_macro_recording")
set_tests_properties([=[test_macro_recording]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/macro/CMakeLists.txt;6;zeblin_add_test;/work/wt/lead/tests/macro/CMakeLists.txt;0;")
add_test([=[test_macro_editing]=] "/work/wt/lead/rel/bin/test_macro_editing")
set_tests_properties([=[test_macro_editing]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/macro/CMakeLists.txt;7;zeblin_add_test;/work/wt/lead/tests/macro/CMakeLists.txt;0;")
add_test([=[test_macro_record_x11]=] "/work/wt/lead/rel/bin/test_macro_record_x11")
set_tests_properties([=[test_macro_record_x11]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=xcb" LABELS "xvfb" RESOURCE_LOCK "xinput;xdisplay" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/macro/CMakeLists.txt;8;zeblin_add_test;/work/wt/lead/tests/macro/CMakeLists.txt;0;")
add_test([=[test_macro_bound_copy]=] "/work/wt/lead/rel/bin/test_macro_bound_copy")
set_tests_properties([=[test_macro_bound_copy]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/macro/CMakeLists.txt;10;zeblin_add_test;/work/wt/lead/tests/macro/CMakeLists.txt;0;")
