# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/install
# Build directory: /work/wt/lead/rel/tests/install
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_desktop_entry_valid]=] "/usr/bin/desktop-file-validate" "/work/wt/lead/rel/generated/org.zeblin.ZeblinKeyboard.desktop")
set_tests_properties([=[test_desktop_entry_valid]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/wt/lead/tests/install/CMakeLists.txt;4;add_test;/work/wt/lead/tests/install/CMakeLists.txt;0;")
add_test([=[test_metainfo_valid]=] "/usr/bin/appstreamcli" "validate" "--no-net" "--explain" "/work/wt/lead/rel/generated/org.zeblin.ZeblinKeyboard.metainfo.xml")
set_tests_properties([=[test_metainfo_valid]=] PROPERTIES  _BACKTRACE_TRIPLES "/work/wt/lead/tests/install/CMakeLists.txt;5;add_test;/work/wt/lead/tests/install/CMakeLists.txt;0;")
add_test([=[test_install]=] "bash" "/work/wt/lead/tests/install/install-test.sh" "/work/wt/lead/rel" "org.zeblin.ZeblinKeyboard")
set_tests_properties([=[test_install]=] PROPERTIES  LABELS "install" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/lead/tests/install/CMakeLists.txt;6;add_test;/work/wt/lead/tests/install/CMakeLists.txt;0;")
