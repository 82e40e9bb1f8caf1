# Empty dependencies file for test_download_packets.
# This may be replaced when dependencies are built.
