# Empty compiler generated dependencies file for zeblin-imagegen.
# This may be replaced when dependencies are built.
