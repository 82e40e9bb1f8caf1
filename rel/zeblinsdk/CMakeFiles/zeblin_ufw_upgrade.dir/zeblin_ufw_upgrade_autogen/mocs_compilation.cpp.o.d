zeblinsdk/CMakeFiles/zeblin_ufw_upgrade.dir/zeblin_ufw_upgrade_autogen/mocs_compilation.cpp.o: \
 zeblin_ufw_upgrade_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
