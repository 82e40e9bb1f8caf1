# Empty custom commands generated dependencies file for bench_lightpage_autogen.
# This may be replaced when dependencies are built.
