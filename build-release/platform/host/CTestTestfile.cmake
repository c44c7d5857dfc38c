# CMake generated Testfile for 
# Source directory: /work/main/platform/host
# Build directory: /work/main/build-release/platform/host
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
