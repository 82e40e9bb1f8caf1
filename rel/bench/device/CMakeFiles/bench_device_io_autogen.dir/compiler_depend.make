# Empty custom commands generated dependencies file for bench_device_io_autogen.
# This may be replaced when dependencies are built.
