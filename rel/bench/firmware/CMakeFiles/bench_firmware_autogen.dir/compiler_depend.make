# Empty custom commands generated dependencies file for bench_firmware_autogen.
# This may be replaced when dependencies are built.
