# CMake generated Testfile for 
# Source directory: /work/wt/lead/bench/keyassign
# Build directory: /work/wt/lead/rel/bench/keyassign
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
