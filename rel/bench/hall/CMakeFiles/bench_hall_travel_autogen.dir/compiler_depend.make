# Empty custom commands generated dependencies file for bench_hall_travel_autogen.
# This may be replaced when dependencies are built.
