# Empty dependencies file for bench_keyforms.
# This may be replaced when dependencies are built.
