tools/CMakeFiles/zeblin-keyboard-pictures.dir/zeblin-keyboard-pictures_autogen/mocs_compilation.cpp.o: \
 zeblin-keyboard-pictures_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
