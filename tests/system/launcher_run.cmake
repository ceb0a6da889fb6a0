# The staged launcher calibrates this machine, writes its file and waits in
# its menu window.
add_test(NAME launcher_calibrates_and_shows_its_menu
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/launcher_run.sh ${TULVENES_STAGE})
set_tests_properties(launcher_calibrates_and_shows_its_menu PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0"
  TIMEOUT 180)
