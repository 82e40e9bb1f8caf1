# CMake generated Testfile for 
# Source directory: /work/wt/lead/bench/light
# Build directory: /work/wt/lead/rel/bench/light
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
