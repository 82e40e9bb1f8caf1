# CMake generated Testfile for 
# Source directory: /work/wt/lead/bench/keyforms
# Build directory: /work/wt/lead/rel/bench/keyforms
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
