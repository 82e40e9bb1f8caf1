# Empty dependencies file for zeblinsdk.
# This may be replaced when dependencies are built.
