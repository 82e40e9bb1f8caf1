# Empty dependencies file for test_translations.
# This may be replaced when dependencies are built.
