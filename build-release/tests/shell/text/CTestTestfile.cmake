# CMake generated Testfile for 
# Source directory: /work/main/tests/shell/text
# Build directory: /work/main/build-release/tests/shell/text
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-release/tests/shell/text/test_shell_text[1]_include.cmake")
