images/CMakeFiles/zeblin_resources.dir/firmware/qrc_firmware_images.cpp.o: \
 firmware/qrc_firmware_images.cpp /usr/include/stdc-predef.h
