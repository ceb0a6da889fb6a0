# The format check finds and checks every C++ file without git, and fails on a bad one.
add_test(NAME system.format_check
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/format_check.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(system.format_check PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
