# CMake generated Testfile for 
# Source directory: /work/main/tests/efd/engine
# Build directory: /work/main/build-release/tests/efd/engine
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-release/tests/efd/engine/efd_engine_tests[1]_include.cmake")
