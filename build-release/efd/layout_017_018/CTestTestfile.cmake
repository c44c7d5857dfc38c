# CMake generated Testfile for 
# Source directory: /work/main/efd/layout_017_018
# Build directory: /work/main/build-release/efd/layout_017_018
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
