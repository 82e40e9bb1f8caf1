# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/seniorkeys
# Build directory: /work/wt/lead/rel/tests/seniorkeys
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_seniorkeys_record]=] "/work/wt/lead/rel/bin/test_seniorkeys_record")
set_tests_properties([=[test_seniorkeys_record]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/seniorkeys/CMakeLists.txt;3;zeblin_add_test;/work/wt/lead/tests/seniorkeys/CMakeLists.txt;0;")
add_test([=[test_seniorkeys_picker]=] "/work/wt/lead/rel/bin/test_seniorkeys_picker")
set_tests_properties([=[test_seniorkeys_picker]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/seniorkeys/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/seniorkeys/CMakeLists.txt;0;")
add_test([=[test_seniorkeys_grid]=] "/work/wt/lead/rel/bin/test_seniorkeys_grid")
set_tests_properties([=[test_seniorkeys_grid]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/seniorkeys/CMakeLists.txt;5;zeblin_add_test;/work/wt/lead/tests/seniorkeys/CMakeLists.txt;0;")
add_test([=[test_seniorkeys_widgets]=] "/work/wt/lead/rel/bin/test_seniorkeys_widgets")
set_tests_properties([=[test_seniorkeys_widgets]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/seniorkeys/CMakeLists.txt;6;zeblin_add_test;/work/wt/lead/tests/seniorkeys/CMakeLists.txt;0;")
add_test([=[test_seniorkeys_page]=] "/work/wt/lead/rel/bin/test_seniorkeys_page")
set_tests_properties([=[test_seniorkeys_page]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/seniorkeys/CMakeLists.txt;7;zeblin_add_test;/work/wt/lead/tests/seniorkeys/CMakeLists.txt;0;")
