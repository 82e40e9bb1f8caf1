# Empty custom commands generated dependencies file for bench_store_autogen.
# This may be replaced when dependencies are built.
