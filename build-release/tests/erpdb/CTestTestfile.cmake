# CMake generated Testfile for 
# Source directory: /work/main/tests/erpdb
# Build directory: /work/main/build-release/tests/erpdb
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-release/tests/erpdb/erpdb_tests[1]_include.cmake")
