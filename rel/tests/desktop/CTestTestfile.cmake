# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/desktop
# Build directory: /work/wt/lead/rel/tests/desktop
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_desktop_look_plain]=] "bash" "/work/wt/lead/tests/common/own-display.sh" "/work/wt/lead/rel/bin/test_desktop_look")
set_tests_properties([=[test_desktop_look_plain]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SHOT_SUFFIX=-plain" LABELS "xvfb" TIMEOUT "180" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/desktop/CMakeLists.txt;16;add_test;/work/wt/lead/tests/desktop/CMakeLists.txt;0;")
add_test([=[test_desktop_look_composited]=] "bash" "/work/wt/lead/tests/common/own-display.sh" "--compositor" "/work/wt/lead/rel/bin/test_desktop_look")
set_tests_properties([=[test_desktop_look_composited]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SHOT_SUFFIX=-composited" LABELS "xvfb" TIMEOUT "180" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/desktop/CMakeLists.txt;17;add_test;/work/wt/lead/tests/desktop/CMakeLists.txt;0;")
add_test([=[test_desktop_look_scaled]=] "bash" "/work/wt/lead/tests/common/own-display.sh" "/work/wt/lead/rel/bin/test_desktop_look")
set_tests_properties([=[test_desktop_look_scaled]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;QT_SCALE_FACTOR=1.5;ZEBLIN_SHOT_SUFFIX=-scale1.5" LABELS "xvfb" TIMEOUT "180" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/desktop/CMakeLists.txt;19;add_test;/work/wt/lead/tests/desktop/CMakeLists.txt;0;")
