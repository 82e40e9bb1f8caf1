# Empty dependencies file for bench_hooks.
# This may be replaced when dependencies are built.
