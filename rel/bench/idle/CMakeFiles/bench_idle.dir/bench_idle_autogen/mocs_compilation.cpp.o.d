bench/idle/CMakeFiles/bench_idle.dir/bench_idle_autogen/mocs_compilation.cpp.o: \
 bench_idle_autogen/mocs_compilation.cpp /usr/include/stdc-predef.h
