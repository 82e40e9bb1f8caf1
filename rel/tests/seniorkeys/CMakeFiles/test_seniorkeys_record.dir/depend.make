# Empty dependencies file for test_seniorkeys_record.
# This may be replaced when dependencies are built.
