add_test([=[db.Locale.CommaDecimalMachineLocaleChangesNoByte]=]  /work/main/build-release/bin/platform_db_locale_tests [==[--gtest_filter=Locale.CommaDecimalMachineLocaleChangesNoByte]==] --gtest_also_run_disabled_tests)
set_tests_properties([=[db.Locale.CommaDecimalMachineLocaleChangesNoByte]=]  PROPERTIES WORKING_DIRECTORY /work/main/build-release/tests/platform/db SKIP_REGULAR_EXPRESSION [==[\[  SKIPPED \]]==] LABELS platform_db ENVIRONMENT [==[LOCPATH=/work/main/build-release/test-locale]==])
set(  platform_db_locale_tests_TESTS db.Locale.CommaDecimalMachineLocaleChangesNoByte)
