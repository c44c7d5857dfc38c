# CMake generated Testfile for 
# Source directory: /work/main/tests/shell
# Build directory: /work/main/build-release/tests/shell
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-release/tests/shell/test_shell[1]_include.cmake")
subdirs("text")
