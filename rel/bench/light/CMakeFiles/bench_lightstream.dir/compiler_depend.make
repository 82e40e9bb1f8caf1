# Empty compiler generated dependencies file for bench_lightstream.
# This may be replaced when dependencies are built.
