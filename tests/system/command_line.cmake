# Both programs and the start script answer --help, -h and --version, refuse
# unknown options, and say so when there is no display, all without a window.
add_test(NAME system.command_line
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/command_line.sh ${CMAKE_BINARY_DIR})
set_tests_properties(system.command_line PROPERTIES TIMEOUT 300
                     RESOURCE_LOCK install_of_the_build)
