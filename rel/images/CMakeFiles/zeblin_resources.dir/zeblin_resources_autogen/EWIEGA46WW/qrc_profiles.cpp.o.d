images/CMakeFiles/zeblin_resources.dir/zeblin_resources_autogen/EWIEGA46WW/qrc_profiles.cpp.o: \
 zeblin_resources_autogen/EWIEGA46WW/qrc_profiles.cpp \
 /usr/include/stdc-predef.h
