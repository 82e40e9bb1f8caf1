# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/light
# Build directory: /work/wt/lead/rel/tests/light
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_light_effects]=] "/work/wt/lead/rel/bin/test_light_effects")
set_tests_properties([=[test_light_effects]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/light/CMakeLists.txt;2;zeblin_add_test;/work/wt/lead/tests/light/CMakeLists.txt;0;")
add_test([=[test_light_tickers]=] "/work/wt/lead/rel/bin/test_light_tickers")
set_tests_properties([=[test_light_tickers]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" LABELS "device" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/light/CMakeLists.txt;4;zeblin_add_test;/work/wt/lead/tests/light/CMakeLists.txt;0;")
add_test([=[test_light_engine]=] "/work/wt/lead/rel/bin/test_light_engine")
set_tests_properties([=[test_light_engine]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" LABELS "device" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/light/CMakeLists.txt;6;zeblin_add_test;/work/wt/lead/tests/light/CMakeLists.txt;0;")
add_test([=[test_light_colorpicker]=] "/work/wt/lead/rel/bin/test_light_colorpicker")
set_tests_properties([=[test_light_colorpicker]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/light/CMakeLists.txt;8;zeblin_add_test;/work/wt/lead/tests/light/CMakeLists.txt;0;")
add_test([=[test_light_streams]=] "/work/wt/lead/rel/bin/test_light_streams")
set_tests_properties([=[test_light_streams]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" LABELS "device" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/light/CMakeLists.txt;10;zeblin_add_test;/work/wt/lead/tests/light/CMakeLists.txt;0;")
