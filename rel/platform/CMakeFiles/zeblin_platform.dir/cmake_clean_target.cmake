file(REMOVE_RECURSE
  "libzeblin_platform.a"
)
