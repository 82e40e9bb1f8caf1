# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/keyforms
# Build directory: /work/wt/lead/rel/tests/keyforms
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_key_form_pages]=] "/work/wt/lead/rel/bin/test_key_form_pages")
set_tests_properties([=[test_key_form_pages]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/keyforms/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/keyforms/CMakeLists.txt;0;")
add_test([=[test_key_form_download]=] "/work/wt/lead/rel/bin/test_key_form_download")
set_tests_properties([=[test_key_form_download]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/keyforms/CMakeLists.txt;5;zeblin_add_test;/work/wt/lead/tests/keyforms/CMakeLists.txt;0;")
