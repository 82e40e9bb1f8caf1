images/CMakeFiles/zeblin_resources.dir/zeblin_resources_autogen/EWIEGA46WW/qrc_keyboardview.cpp.o: \
 zeblin_resources_autogen/EWIEGA46WW/qrc_keyboardview.cpp \
 /usr/include/stdc-predef.h
