# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/accessibility
# Build directory: /work/wt/lead/rel/tests/accessibility
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_atspi]=] "bash" "/work/wt/lead/tests/common/own-display.sh" "bash" "/work/wt/lead/tests/accessibility/atspi-check.sh" "/work/wt/lead/rel/bin")
set_tests_properties([=[test_atspi]=] PROPERTIES  LABELS "xvfb" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/lead/tests/accessibility/CMakeLists.txt;2;add_test;/work/wt/lead/tests/accessibility/CMakeLists.txt;0;")
