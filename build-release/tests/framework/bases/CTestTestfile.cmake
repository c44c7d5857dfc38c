# CMake generated Testfile for 
# Source directory: /work/main/tests/framework/bases
# Build directory: /work/main/build-release/tests/framework/bases
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-release/tests/framework/bases/framework_bases_tests[1]_include.cmake")
