# CMake generated Testfile for 
# Source directory: /work/main/tests/platform/inscricao
# Build directory: /work/main/build-release/tests/platform/inscricao
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-release/tests/platform/inscricao/test_inscricao[1]_include.cmake")
