file(REMOVE_RECURSE
  "libzeblin_ui.a"
)
