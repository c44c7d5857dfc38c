# Additional clean files
cmake_minimum_required(VERSION 3.16)

if("${CONFIG}" STREQUAL "" OR "${CONFIG}" STREQUAL "Release")
  file(REMOVE_RECURSE
  "efd/engine/CMakeFiles/efd_engine_autogen.dir/AutogenUsed.txt"
  "efd/engine/CMakeFiles/efd_engine_autogen.dir/ParseCache.txt"
  "efd/engine/efd_engine_autogen"
  "efd/layout_017_018/CMakeFiles/efd_layout_017_018_autogen.dir/AutogenUsed.txt"
  "efd/layout_017_018/CMakeFiles/efd_layout_017_018_autogen.dir/ParseCache.txt"
  "efd/layout_017_018/efd_layout_017_018_autogen"
  "framework/CMakeFiles/framework_autogen.dir/AutogenUsed.txt"
  "framework/CMakeFiles/framework_autogen.dir/ParseCache.txt"
  "framework/framework_autogen"
  "platform/report/CMakeFiles/platform_report_autogen.dir/AutogenUsed.txt"
  "platform/report/CMakeFiles/platform_report_autogen.dir/ParseCache.txt"
  "platform/report/platform_report_autogen"
  "platform/ui/CMakeFiles/platform_ui_autogen.dir/AutogenUsed.txt"
  "platform/ui/CMakeFiles/platform_ui_autogen.dir/ParseCache.txt"
  "platform/ui/platform_ui_autogen"
  "settlement/CMakeFiles/settlement_autogen.dir/AutogenUsed.txt"
  "settlement/CMakeFiles/settlement_autogen.dir/ParseCache.txt"
  "settlement/settlement_autogen"
  "shell/CMakeFiles/shell_autogen.dir/AutogenUsed.txt"
  "shell/CMakeFiles/shell_autogen.dir/ParseCache.txt"
  "shell/shell_autogen"
  )
endif()
