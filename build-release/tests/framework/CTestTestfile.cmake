# CMake generated Testfile for 
# Source directory: /work/main/tests/framework
# Build directory: /work/main/build-release/tests/framework
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("bases")
subdirs("output")
subdirs("search")
