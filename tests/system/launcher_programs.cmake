# The launcher's tests also read the calibration file back the way the model
# program does, so they link the model's core beside the launcher's.
if(TARGET test_launcher AND TARGET brismar_core)
  target_link_libraries(test_launcher PRIVATE brismar_core)
endif()
