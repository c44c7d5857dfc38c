# CMake generated Testfile for 
# Source directory: /work/main/efd/engine
# Build directory: /work/main/build-release/efd/engine
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
