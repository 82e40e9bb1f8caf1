# CMake generated Testfile for 
# Source directory: /work/wt/lead/bench/seniorkeys
# Build directory: /work/wt/lead/rel/bench/seniorkeys
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
