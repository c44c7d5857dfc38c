# CMake generated Testfile for 
# Source directory: /work/main/tests/settlement
# Build directory: /work/main/build-release/tests/settlement
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("arquivos")
subdirs("demo")
subdirs("detalhe")
subdirs("lista")
