# Empty dependencies file for bench_light.
# This may be replaced when dependencies are built.
