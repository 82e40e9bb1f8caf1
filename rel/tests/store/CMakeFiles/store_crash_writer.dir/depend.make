# Empty dependencies file for store_crash_writer.
# This may be replaced when dependencies are built.
