zeblinsdk/CMakeFiles/zeblinsdk.dir/zeblinsdk_autogen/mocs_compilation.cpp.o: \
 zeblinsdk_autogen/mocs_compilation.cpp /usr/include/stdc-predef.h
