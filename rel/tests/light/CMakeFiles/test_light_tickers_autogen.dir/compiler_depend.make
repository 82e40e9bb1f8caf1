# Empty custom commands generated dependencies file for test_light_tickers_autogen.
# This may be replaced when dependencies are built.
