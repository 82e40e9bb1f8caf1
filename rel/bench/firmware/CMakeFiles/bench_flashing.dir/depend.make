# Empty dependencies file for bench_flashing.
# This may be replaced when dependencies are built.
