# Empty dependencies file for zeblin_ufw_upgrade.
# This may be replaced when dependencies are built.
