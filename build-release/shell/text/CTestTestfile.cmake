# CMake generated Testfile for 
# Source directory: /work/main/shell/text
# Build directory: /work/main/build-release/shell/text
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
