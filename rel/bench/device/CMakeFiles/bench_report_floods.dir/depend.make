# Empty dependencies file for bench_report_floods.
# This may be replaced when dependencies are built.
