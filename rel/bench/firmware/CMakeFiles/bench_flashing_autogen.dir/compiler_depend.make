# Empty custom commands generated dependencies file for bench_flashing_autogen.
# This may be replaced when dependencies are built.
