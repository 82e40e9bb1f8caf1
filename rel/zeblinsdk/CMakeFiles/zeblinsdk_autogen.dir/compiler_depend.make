# Empty custom commands generated dependencies file for zeblinsdk_autogen.
# This may be replaced when dependencies are built.
