bench/idle/CMakeFiles/bench_idle_bare.dir/bench_idle_bare_autogen/mocs_compilation.cpp.o: \
 bench_idle_bare_autogen/mocs_compilation.cpp /usr/include/stdc-predef.h
