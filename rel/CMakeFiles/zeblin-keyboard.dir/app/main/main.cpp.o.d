CMakeFiles/zeblin-keyboard.dir/app/main/main.cpp.o: ../app/main/main.cpp \
 /usr/include/stdc-predef.h ../app/main/ZeblinMain.h
