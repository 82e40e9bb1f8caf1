# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/widgets
# Build directory: /work/wt/lead/rel/tests/widgets
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_widgets_toast]=] "/work/wt/lead/rel/bin/test_widgets_toast")
set_tests_properties([=[test_widgets_toast]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/widgets/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/widgets/CMakeLists.txt;0;")
add_test([=[test_widgets_popups]=] "/work/wt/lead/rel/bin/test_widgets_popups")
set_tests_properties([=[test_widgets_popups]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/widgets/CMakeLists.txt;2;zeblin_add_test;/work/wt/lead/tests/widgets/CMakeLists.txt;0;")
add_test([=[test_widgets_flowsliders]=] "/work/wt/lead/rel/bin/test_widgets_flowsliders")
set_tests_properties([=[test_widgets_flowsliders]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/widgets/CMakeLists.txt;3;zeblin_add_test;/work/wt/lead/tests/widgets/CMakeLists.txt;0;")
