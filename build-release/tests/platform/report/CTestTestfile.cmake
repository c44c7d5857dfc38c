# CMake generated Testfile for 
# Source directory: /work/main/tests/platform/report
# Build directory: /work/main/build-release/tests/platform/report
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-release/tests/platform/report/platform_report_tests[1]_include.cmake")
