# CMake generated Testfile for 
# Source directory: /work/main/tests/platform/db
# Build directory: /work/main/build-release/tests/platform/db
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-release/tests/platform/db/platform_db_tests[1]_include.cmake")
include("/work/main/build-release/tests/platform/db/platform_db_locale_tests[1]_include.cmake")
