# Empty custom commands generated dependencies file for zeblin_ufw_upgrade_autogen.
# This may be replaced when dependencies are built.
