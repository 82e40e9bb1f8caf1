# Empty dependencies file for bench_seniorkeys.
# This may be replaced when dependencies are built.
