# Empty dependencies file for bench_music.
# This may be replaced when dependencies are built.
