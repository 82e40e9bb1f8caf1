# Empty custom commands generated dependencies file for zeblin_update_translations.
# This may be replaced when dependencies are built.
