# CMake generated Testfile for 
# Source directory: /work/main/tests/settlement/lista
# Build directory: /work/main/build-release/tests/settlement/lista
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-release/tests/settlement/lista/settlement_lista_tests[1]_include.cmake")
