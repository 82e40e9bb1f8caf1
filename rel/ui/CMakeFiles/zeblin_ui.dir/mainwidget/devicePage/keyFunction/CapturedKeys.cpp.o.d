ui/CMakeFiles/zeblin_ui.dir/mainwidget/devicePage/keyFunction/CapturedKeys.cpp.o: \
 ../../ui/mainwidget/devicePage/keyFunction/CapturedKeys.cpp \
 /usr/include/stdc-predef.h \
 ../../ui/mainwidget/devicePage/keyFunction/CapturedKeys.h
