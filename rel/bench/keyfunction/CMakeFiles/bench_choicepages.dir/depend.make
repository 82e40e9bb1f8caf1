# Empty dependencies file for bench_choicepages.
# This may be replaced when dependencies are built.
