# CMake generated Testfile for 
# Source directory: /work/main/platform/sheet
# Build directory: /work/main/build-release/platform/sheet
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
