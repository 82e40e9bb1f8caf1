# Empty compiler generated dependencies file for bench_download.
# This may be replaced when dependencies are built.
