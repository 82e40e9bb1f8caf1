# Empty dependencies file for bench_hall_travel.
# This may be replaced when dependencies are built.
