# CMake generated Testfile for 
# Source directory: /work/main/tests/efd/layout_017_018
# Build directory: /work/main/build-release/tests/efd/layout_017_018
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-release/tests/efd/layout_017_018/efd_layout_017_018_tests[1]_include.cmake")
