# Empty custom commands generated dependencies file for bench_macro_record_autogen.
# This may be replaced when dependencies are built.
