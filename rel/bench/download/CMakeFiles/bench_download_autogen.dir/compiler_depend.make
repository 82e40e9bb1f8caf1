# Empty custom commands generated dependencies file for bench_download_autogen.
# This may be replaced when dependencies are built.
