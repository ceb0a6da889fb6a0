# The Debian package: a Release build of its own, cpack -G DEB, then lintian
# with no error, the files a distribution wants and a valid desktop entry.
add_test(NAME system.package
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/package.sh ${CMAKE_SOURCE_DIR}
                 ${CMAKE_BINARY_DIR}/package-build)
set_tests_properties(system.package PROPERTIES TIMEOUT 2400 SKIP_RETURN_CODE 77)
