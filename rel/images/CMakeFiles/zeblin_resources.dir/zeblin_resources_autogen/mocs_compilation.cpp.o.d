images/CMakeFiles/zeblin_resources.dir/zeblin_resources_autogen/mocs_compilation.cpp.o: \
 zeblin_resources_autogen/mocs_compilation.cpp /usr/include/stdc-predef.h
