# Empty dependencies file for bench_lightpage.
# This may be replaced when dependencies are built.
