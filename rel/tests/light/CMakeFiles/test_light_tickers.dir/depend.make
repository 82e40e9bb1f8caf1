# Empty dependencies file for test_light_tickers.
# This may be replaced when dependencies are built.
