# CMake generated Testfile for 
# Source directory: /work/wt/lead/tests/translations
# Build directory: /work/wt/lead/rel/tests/translations
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[test_translations]=] "/work/wt/lead/rel/bin/test_translations")
set_tests_properties([=[test_translations]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen" TIMEOUT "240" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/CMakeLists.txt;62;add_test;/work/wt/lead/tests/translations/CMakeLists.txt;1;zeblin_add_test;/work/wt/lead/tests/translations/CMakeLists.txt;0;")
add_test([=[test_translations_locale_de_DE.UTF-8]=] "/work/wt/lead/rel/bin/test_translations" "systemLanguageFollowsLocaleMap")
set_tests_properties([=[test_translations_locale_de_DE.UTF-8]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen;LC_ALL=de_DE.UTF-8;ZEBLIN_EXPECT_LANGUAGE=10" TIMEOUT "60" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/translations/CMakeLists.txt;12;add_test;/work/wt/lead/tests/translations/CMakeLists.txt;0;")
add_test([=[test_translations_locale_zh_TW.UTF-8]=] "/work/wt/lead/rel/bin/test_translations" "systemLanguageFollowsLocaleMap")
set_tests_properties([=[test_translations_locale_zh_TW.UTF-8]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen;LC_ALL=zh_TW.UTF-8;ZEBLIN_EXPECT_LANGUAGE=2" TIMEOUT "60" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/translations/CMakeLists.txt;12;add_test;/work/wt/lead/tests/translations/CMakeLists.txt;0;")
add_test([=[test_translations_locale_zh_CN.UTF-8]=] "/work/wt/lead/rel/bin/test_translations" "systemLanguageFollowsLocaleMap")
set_tests_properties([=[test_translations_locale_zh_CN.UTF-8]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen;LC_ALL=zh_CN.UTF-8;ZEBLIN_EXPECT_LANGUAGE=1" TIMEOUT "60" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/translations/CMakeLists.txt;12;add_test;/work/wt/lead/tests/translations/CMakeLists.txt;0;")
add_test([=[test_translations_locale_nl_NL.UTF-8]=] "/work/wt/lead/rel/bin/test_translations" "systemLanguageFollowsLocaleMap")
set_tests_properties([=[test_translations_locale_nl_NL.UTF-8]=] PROPERTIES  ENVIRONMENT "ZEBLIN_TEST=1;ZEBLIN_NO_CRASH_DIALOG=1;ZEBLIN_BIN_DIR=/work/wt/lead/rel/bin;ZEBLIN_SOURCE_DIR=/work/wt/lead;QT_QPA_PLATFORM=offscreen;LC_ALL=nl_NL.UTF-8;ZEBLIN_EXPECT_LANGUAGE=3" TIMEOUT "60" WORKING_DIRECTORY "/work/wt/lead/rel/bin" _BACKTRACE_TRIPLES "/work/wt/lead/tests/translations/CMakeLists.txt;12;add_test;/work/wt/lead/tests/translations/CMakeLists.txt;0;")
