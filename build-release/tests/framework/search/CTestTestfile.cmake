# CMake generated Testfile for 
# Source directory: /work/main/tests/framework/search
# Build directory: /work/main/build-release/tests/framework/search
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-release/tests/framework/search/framework_search_tests[1]_include.cmake")
