# CMake generated Testfile for 
# Source directory: /work/wt/lead
# Build directory: /work/wt/lead/rel
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("zeblinsdk")
subdirs("images")
subdirs("platform")
subdirs("app")
subdirs("device")
subdirs("ui")
subdirs("translations")
subdirs("tools")
subdirs("tests")
subdirs("bench")
