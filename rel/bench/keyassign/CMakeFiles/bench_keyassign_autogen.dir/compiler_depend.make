# Empty custom commands generated dependencies file for bench_keyassign_autogen.
# This may be replaced when dependencies are built.
