# CMake generated Testfile for 
# Source directory: /work/wt/lead/bench
# Build directory: /work/wt/lead/rel/bench
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("device")
subdirs("download")
subdirs("firmware")
subdirs("hall")
subdirs("hooks")
subdirs("idle")
subdirs("keyassign")
subdirs("keyforms")
subdirs("keyfunction")
subdirs("light")
subdirs("macro")
subdirs("music")
subdirs("seniorkeys")
subdirs("store")
subdirs("trigger")
