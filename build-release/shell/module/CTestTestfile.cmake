# CMake generated Testfile for 
# Source directory: /work/main/shell/module
# Build directory: /work/main/build-release/shell/module
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
