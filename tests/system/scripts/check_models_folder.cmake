# Checks the folder Arxius_models of a staged or installed copy: every
# document the model program opens and every picture the launcher loads is
# there (the panels' pictures in every language), and each picture has the
# size of its panel at its screen factor (twips / 15 at 96 dots per inch),
# since the launcher shows it at its own size.
#   cmake -DMODELS=<folder> -P check_models_folder.cmake
if(NOT MODELS)
  message(FATAL_ERROR "MODELS not given")
endif()
set(documents Dades.txt InformExemTulvenes.doc InformFitxa.doc T_Tulvenes.pps
    T_Tulvenes.pdf P_Tulvenes.pdf G_Tulvenes.pdf)
foreach(d ${documents})
  if(NOT EXISTS "${MODELS}/${d}")
    message(FATAL_ERROR "missing document ${d}")
  endif()
  file(SIZE "${MODELS}/${d}" size)
  if(size EQUAL 0)
    message(FATAL_ERROR "empty document ${d}")
  endif()
endforeach()

# Width and height (pixels) of a baseline JPEG, from its SOF0 segment.
function(jpeg_size path out_w out_h)
  file(READ "${path}" hex LIMIT 4096 HEX)
  string(SUBSTRING "${hex}" 0 4 soi)
  if(NOT soi STREQUAL "ffd8")
    message(FATAL_ERROR "${path} is not a JPEG file")
  endif()
  # walk the segments: marker (2 bytes) and length (2 bytes) each
  set(pos 4)
  string(LENGTH "${hex}" len)
  while(pos LESS len)
    string(SUBSTRING "${hex}" ${pos} 4 marker)
    math(EXPR lpos "${pos} + 4")
    string(SUBSTRING "${hex}" ${lpos} 4 seglen)
    math(EXPR seglen "0x${seglen}")
    if(marker STREQUAL "ffc0" OR marker STREQUAL "ffc2")
      math(EXPR hpos "${pos} + 10")
      math(EXPR wpos "${pos} + 14")
      string(SUBSTRING "${hex}" ${hpos} 4 h)
      string(SUBSTRING "${hex}" ${wpos} 4 w)
      math(EXPR h "0x${h}")
      math(EXPR w "0x${w}")
      set(${out_w} ${w} PARENT_SCOPE)
      set(${out_h} ${h} PARENT_SCOPE)
      return()
    endif()
    math(EXPR pos "${pos} + 4 + 2 * ${seglen}")
  endwhile()
  message(FATAL_ERROR "${path}: no frame header found")
endfunction()

# name, width x height in pixels at the factors 1, 0.78125 ("800") and 1.125 ("1152")
set(pictures
    "SobreAquestTreball.jpg 401 601" "SobreAquestTreball800.jpg 313 470" "SobreAquestTreball1152.jpg 451 676"
    "Recomana.jpg 297 613" "Recomana800.jpg 232 479" "Recomana1152.jpg 334 690")
# The Catalan pictures, and those of each other language in a folder of its
# code, drawn at the same sizes.
foreach(language "" oc/ es/ en/)
  foreach(p ${pictures})
    separate_arguments(p)
    list(GET p 0 name)
    list(GET p 1 want_w)
    list(GET p 2 want_h)
    set(name "${language}${name}")
    if(NOT EXISTS "${MODELS}/${name}")
      message(FATAL_ERROR "missing picture ${name}")
    endif()
    jpeg_size("${MODELS}/${name}" w h)
    if(NOT w EQUAL want_w OR NOT h EQUAL want_h)
      message(FATAL_ERROR "${name} is ${w}x${h}, its panel ${want_w}x${want_h}")
    endif()
  endforeach()
endforeach()
message(STATUS "Arxius_models complete: ${MODELS}")
