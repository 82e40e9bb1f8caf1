# Empty custom commands generated dependencies file for bench_report_floods_autogen.
# This may be replaced when dependencies are built.
