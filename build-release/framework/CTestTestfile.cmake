# CMake generated Testfile for 
# Source directory: /work/main/framework
# Build directory: /work/main/build-release/framework
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
