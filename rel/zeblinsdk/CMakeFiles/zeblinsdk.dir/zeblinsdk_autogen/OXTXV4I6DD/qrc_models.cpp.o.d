zeblinsdk/CMakeFiles/zeblinsdk.dir/zeblinsdk_autogen/OXTXV4I6DD/qrc_models.cpp.o: \
 zeblinsdk_autogen/OXTXV4I6DD/qrc_models.cpp /usr/include/stdc-predef.h
