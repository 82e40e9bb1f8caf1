# Empty compiler generated dependencies file for bench_macro.
# This may be replaced when dependencies are built.
