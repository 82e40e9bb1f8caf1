# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/profiles
# Build directory: /work/wt/lead/rel/tests/profiles
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_profiles_files]=] "/work/wt/lead/rel/bin/test_profiles_files")
set_tests_properties([=[test_profiles_files]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/profiles/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/profiles/CMakeLists.txt;0;")
add_test([=[test_profiles_device_page_part1of3]=] "/work/wt/lead/rel/bin/test_profiles_device_page")
set_tests_properties([=[test_profiles_device_page_part1of3]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen;ZEBLIN_TEST_PART=1/3" LABELS "device" TIMEOUT "420" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/profiles/CMakeLists.txt;3;zeblin_add_test;/work/wt/lead/tests/profiles/CMakeLists.txt;0;")
add_test([=[test_profiles_device_page_part2of3]=] "/work/wt/lead/rel/bin/test_profiles_device_page")
set_tests_properties([=[test_profiles_device_page_part2of3]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen;ZEBLIN_TEST_PART=2/3" LABELS "device" TIMEOUT "420" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/profiles/CMakeLists.txt;3;zeblin_add_test;/work/wt/lead/tests/profiles/CMakeLists.txt;0;")
add_test([=[test_profiles_device_page_part3of3]=] "/work/wt/lead/rel/bin/test_profiles_device_page")
set_tests_properties([=[test_profiles_device_page_part3of3]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen;ZEBLIN_TEST_PART=3/3" LABELS "device" TIMEOUT "420" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/profiles/CMakeLists.txt;3;zeblin_add_test;/work/wt/lead/tests/profiles/CMakeLists.txt;0;")
