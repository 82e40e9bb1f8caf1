# Empty custom commands generated dependencies file for bench_idle_bare_autogen.
# This may be replaced when dependencies are built.
