images/CMakeFiles/zeblin_resources.dir/resources_anchor.cpp.o: \
 ../../images/resources_anchor.cpp /usr/include/stdc-predef.h
