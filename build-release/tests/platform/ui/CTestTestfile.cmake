# CMake generated Testfile for 
# Source directory: /work/main/tests/platform/ui
# Build directory: /work/main/build-release/tests/platform/ui
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/main/build-release/tests/platform/ui/platform_ui_tests[1]_include.cmake")
include("/work/main/build-release/tests/platform/ui/platform_ui_own_app_tests[1]_include.cmake")
include("/work/main/build-release/tests/platform/ui/platform_ui_controls_tests[1]_include.cmake")
