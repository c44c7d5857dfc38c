# The test program of one layout family's writers: every source of the calling folder, linked
# with the family's library, its tests discovered under "efd.<family>.".
function(erp_efd_family_tests family)
  set(program efd_${family}_tests)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${program} ${sources})
  target_link_libraries(${program} PRIVATE efd_${family} module test_support
    platform_ui_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${program} PRIVATE
    EFD_GUIDE_DIR="${ERP_SHARED_DIR}/reference/efd-guide"
    INSCRICAO_PATH="$<TARGET_FILE:inscricao>")
  add_dependencies(${program} inscricao)
  gtest_discover_tests(${program} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    TEST_PREFIX "efd.${family}." PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
