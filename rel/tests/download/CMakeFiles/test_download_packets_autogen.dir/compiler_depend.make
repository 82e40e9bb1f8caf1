# Empty custom commands generated dependencies file for test_download_packets_autogen.
# This may be replaced when dependencies are built.
