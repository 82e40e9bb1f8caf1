# Empty dependencies file for bench_firmware.
# This may be replaced when dependencies are built.
