# Empty compiler generated dependencies file for bench_trigger.
# This may be replaced when dependencies are built.
