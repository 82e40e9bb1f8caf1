file(REMOVE_RECURSE
  "libzeblin_core.a"
)
