# Empty dependencies file for bench_device_io.
# This may be replaced when dependencies are built.
