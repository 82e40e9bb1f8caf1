tools/CMakeFiles/zeblin-firmware-images.dir/zeblin-firmware-images_autogen/mocs_compilation.cpp.o: \
 zeblin-firmware-images_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
