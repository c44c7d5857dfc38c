# CMake generated Testfile for 
# Source directory: /work/main/tests/framework/output
# Build directory: /work/main/build-release/tests/framework/output
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-release/tests/framework/output/framework_output_tests[1]_include.cmake")
