# The whole system under Xvfb: launcher, calibration file, menu window, the
# model program started from the menu, and leaving the launcher.
add_test(NAME system.e2e COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e.sh ${TULVENES_STAGE})
# alone, so that the calibration measures this machine and not the other tests
set_tests_properties(system.e2e PROPERTIES TIMEOUT 420 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
