# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/download
# Build directory: /work/wt/lead/rel/tests/download
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_download_packets]=] "/work/wt/lead/rel/bin/test_download_packets")
set_tests_properties([=[test_download_packets]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/download/CMakeLists.txt;3;zeblin_add_test;/work/wt/lead/tests/download/CMakeLists.txt;0;")
add_test([=[test_download_onboard]=] "/work/wt/lead/rel/bin/test_download_onboard")
set_tests_properties([=[test_download_onboard]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "180" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/download/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/download/CMakeLists.txt;0;")
add_test([=[test_download_unplug]=] "/work/wt/lead/rel/bin/test_download_unplug")
set_tests_properties([=[test_download_unplug]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" LABELS "device" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/download/CMakeLists.txt;5;zeblin_add_test;/work/wt/lead/tests/download/CMakeLists.txt;0;")
add_test([=[test_download_page]=] "/work/wt/lead/rel/bin/test_download_page")
set_tests_properties([=[test_download_page]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/download/CMakeLists.txt;6;zeblin_add_test;/work/wt/lead/tests/download/CMakeLists.txt;0;")
