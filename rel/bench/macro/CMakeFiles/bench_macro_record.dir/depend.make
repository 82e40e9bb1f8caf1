# Empty dependencies file for bench_macro_record.
# This may be replaced when dependencies are built.
