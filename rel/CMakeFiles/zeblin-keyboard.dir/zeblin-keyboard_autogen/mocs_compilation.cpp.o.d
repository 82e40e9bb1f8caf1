CMakeFiles/zeblin-keyboard.dir/zeblin-keyboard_autogen/mocs_compilation.cpp.o: \
 zeblin-keyboard_autogen/mocs_compilation.cpp /usr/include/stdc-predef.h
