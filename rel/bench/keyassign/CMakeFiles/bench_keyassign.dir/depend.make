# Empty dependencies file for bench_keyassign.
# This may be replaced when dependencies are built.
