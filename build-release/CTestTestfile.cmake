# CMake generated Testfile for 
# Source directory: /work/main
# Build directory: /work/main/build-release
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("platform/db")
subdirs("tests/platform/db")
subdirs("platform/ui")
subdirs("tests/platform/ui")
subdirs("platform/report")
subdirs("tests/platform/report")
subdirs("platform/sheet")
subdirs("tests/platform/sheet")
subdirs("platform/inscricao")
subdirs("tests/platform/inscricao")
subdirs("platform/host")
subdirs("shell")
subdirs("tests/shell")
subdirs("framework")
subdirs("tests/framework")
subdirs("settlement")
subdirs("tests/settlement")
subdirs("efd/engine")
subdirs("tests/efd/engine")
subdirs("efd/layout_017_018")
subdirs("tests/efd/layout_017_018")
subdirs("tests/support")
subdirs("tests/erpdb")
subdirs("bench")
