images/CMakeFiles/zeblin_resources.dir/zeblin_resources_autogen/EWIEGA46WW/qrc_core.cpp.o: \
 zeblin_resources_autogen/EWIEGA46WW/qrc_core.cpp \
 /usr/include/stdc-predef.h
