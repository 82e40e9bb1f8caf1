# Empty dependencies file for bench_idle_bare.
# This may be replaced when dependencies are built.
