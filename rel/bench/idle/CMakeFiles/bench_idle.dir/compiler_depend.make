# Empty compiler generated dependencies file for bench_idle.
# This may be replaced when dependencies are built.
