file(REMOVE_RECURSE
  "libzeblin_device.a"
)
