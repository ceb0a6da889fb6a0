# Installation and the Debian package.
#
# `cmake --install build --prefix P` lays out the staged tree under
# P/lib/tulvenes (Velkano beside Arxius_models/, which holds Brismar, the
# pictures and the documents), P/bin/tulvenes, which starts Velkano in that
# folder (or, when it is read-only for the user, in a folder of the user's
# own, so that the notes file and the report templates can be written), a
# desktop entry that runs it, the icon (four sizes and scalable) and the
# AppStream metainfo for software centres. `cpack -G DEB` in the
# build folder packages the same tree for /usr.
set(TULVENES_INSTALL_DIR "lib/tulvenes" CACHE STRING
    "Folder, relative to the install prefix, that holds Velkano and Arxius_models")
set(TULVENES_MAINTAINER "Tulvenes developers <maintainers@tulvenes.example>" CACHE STRING
    "Maintainer of the Debian package and signer of its changelog (Name <mail>)")
# Whatever the umask of the machine that packages it.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Both programs carry the icon for their windows, so that a staged copy shows it too.
foreach(program Velkano Brismar)
  qt_add_resources(${program} tulvenes_icon PREFIX /tulvenes BASE ${CMAKE_CURRENT_LIST_DIR}
                   FILES ${CMAKE_CURRENT_LIST_DIR}/icons/tulvenes-48.png
                         ${CMAKE_CURRENT_LIST_DIR}/icons/tulvenes-64.png
                         ${CMAKE_CURRENT_LIST_DIR}/icons/tulvenes-128.png
                         ${CMAKE_CURRENT_LIST_DIR}/icons/tulvenes-256.png)
endforeach()

install(TARGETS Velkano RUNTIME DESTINATION ${TULVENES_INSTALL_DIR})
install(TARGETS Brismar RUNTIME DESTINATION ${TULVENES_INSTALL_DIR}/Arxius_models)
# A stripped install (cpack's) also drops the compilers' notes, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(b \"${TULVENES_INSTALL_DIR}/Velkano\" \"${TULVENES_INSTALL_DIR}/Arxius_models/Brismar\")
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${b}\" RESULT_VARIABLE rc)
      if(NOT rc EQUAL 0)
        message(FATAL_ERROR \"objcopy \${b}: \${rc}\")
      endif()
    endforeach()
  endif()
")
# Everything else the build stages beside Brismar: pictures, documents and
# helper scripts, with their permissions.
install(DIRECTORY ${TULVENES_STAGE_MODELS}/ DESTINATION ${TULVENES_INSTALL_DIR}/Arxius_models
        USE_SOURCE_PERMISSIONS PATTERN Brismar EXCLUDE)

foreach(size 48 64 128 256)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/tulvenes-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME tulvenes.png)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/icons/tulvenes.svg DESTINATION share/icons/hicolor/scalable/apps)

# The entry for software centres (AppStream). Its screenshots are named by their address on the
# project's web site, as AppStream wants them: an https address without query or fragment, so
# that a software centre fetches nothing but the pictures; packaging/screenshots holds them.
set(TULVENES_APPSTREAM_ID "example.tulvenes.Tulvenes")
set(TULVENES_HOMEPAGE "https://tulvenes.example" CACHE STRING
    "The project's web site (https), whose screenshots/ folder serves packaging/screenshots")
if(NOT TULVENES_HOMEPAGE MATCHES "^https://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~%/-]*[^/])?$")
  message(FATAL_ERROR "TULVENES_HOMEPAGE must be an https address without a final /, "
                      "query or fragment: ${TULVENES_HOMEPAGE}")
endif()
# Both entries carry their texts in every language of po/LINGUAS, which
# msgfmt takes from the catalogues (--desktop, --xml) into their templates.
find_program(TULVENES_MSGFMT msgfmt REQUIRED)
file(GLOB _pkg_po CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS
             ${CMAKE_CURRENT_LIST_DIR}/tulvenes.desktop.in ${CMAKE_CURRENT_LIST_DIR}/tulvenes.metainfo.xml.in)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging/translated)
foreach(entry "desktop;tulvenes.desktop.in;tulvenes.desktop.in"
              "xml;tulvenes.metainfo.xml.in;tulvenes.in.metainfo.xml")
  list(GET entry 0 kind)
  list(GET entry 1 template)
  list(GET entry 2 out)  # (msgfmt knows an AppStream file by its name's end)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${template}
                 ${CMAKE_BINARY_DIR}/packaging/translated/template-${out} COPYONLY)
  execute_process(COMMAND ${TULVENES_MSGFMT} --${kind}
                          --template=${CMAKE_BINARY_DIR}/packaging/translated/template-${out}
                          -d ${CMAKE_SOURCE_DIR}/po -o ${CMAKE_BINARY_DIR}/packaging/translated/${out}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "msgfmt --${kind} ${template}: ${err}")
  endif()
endforeach()
configure_file(${CMAKE_BINARY_DIR}/packaging/translated/tulvenes.in.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/${TULVENES_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TULVENES_APPSTREAM_ID}.metainfo.xml
        DESTINATION share/metainfo)

# The desktop entry and the start script name the installed folder, which is
# only known at install time (cmake --install --prefix, or cpack's /usr).
set(_pkg_src ${CMAKE_CURRENT_LIST_DIR})
set(_pkg_out ${CMAKE_BINARY_DIR}/packaging)
install(CODE "
  set(TULVENES_DIR \"\${CMAKE_INSTALL_PREFIX}/${TULVENES_INSTALL_DIR}\")
  set(TULVENES_BIN \"\${CMAKE_INSTALL_PREFIX}/bin\")
  set(TULVENES_VERSION \"${PROJECT_VERSION}\")
  configure_file(\"${_pkg_out}/translated/tulvenes.desktop.in\" \"${_pkg_out}/tulvenes.desktop\" @ONLY)
  configure_file(\"${_pkg_src}/tulvenes.sh.in\" \"${_pkg_out}/tulvenes\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
       FILES \"${_pkg_out}/tulvenes.desktop\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/bin\" TYPE PROGRAM
       FILES \"${_pkg_out}/tulvenes\")
")

# The licence, the changelog and the manual page, compressed the way Debian
# wants them (gzip -9n: no name, no time stamp, so the package is reproducible).
install(FILES ${_pkg_src}/debian/copyright DESTINATION share/doc/tulvenes)
install(CODE "
  set(TULVENES_MAINTAINER \"${TULVENES_MAINTAINER}\")
  configure_file(\"${_pkg_src}/debian/changelog.in\" \"${_pkg_out}/changelog\" @ONLY)
  foreach(in \"${_pkg_out}/changelog\" \"${_pkg_src}/tulvenes.1\")
    get_filename_component(f \"\${in}\" NAME)
    execute_process(COMMAND gzip -9n -c \"\${in}\" OUTPUT_FILE \"${_pkg_out}/\${f}.gz\"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR \"gzip \${in}: \${rc}\")
    endif()
  endforeach()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/doc/tulvenes\" TYPE FILE
       FILES \"${_pkg_out}/changelog.gz\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/man/man1\" TYPE FILE
       FILES \"${_pkg_out}/tulvenes.1.gz\")
  # The manual page's translations, each where man looks in its language.
  foreach(lang oc es en)
    file(MAKE_DIRECTORY \"${_pkg_out}/man/\${lang}\")
    execute_process(COMMAND gzip -9n -c \"${_pkg_src}/man/tulvenes.\${lang}.1\"
                    OUTPUT_FILE \"${_pkg_out}/man/\${lang}/tulvenes.1.gz\" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR \"gzip tulvenes.\${lang}.1: \${rc}\")
    endif()
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/man/\${lang}/man1\" TYPE FILE
         FILES \"${_pkg_out}/man/\${lang}/tulvenes.1.gz\")
  endforeach()
")

set(CPACK_PACKAGE_NAME tulvenes)
set(CPACK_PACKAGE_VENDOR "Tulvenes")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "model of mixtures, solutions and solubility for secondary school")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tulvenes sòlid-líquid is an educational chemistry simulation in Catalan,
Aranese, Spanish and English (its teaching documents in Catalan).
Crystals of coloured particles are dropped into the liquid of a glass vessel:
an insoluble solid stays whole on the floor, a soluble one releases its
particles, which wander through the liquid. A second experiment prepares
saturated solutions of three salts between 20 and 70 degrees Celsius.
It comes with a launcher, teaching documents, work proposals and report
templates.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TULVENES_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
# The documents open in the desktop's programs for their file types; the
# report commands drive Writer through python3-uno; the toolkit's own texts
# come in each language from qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libreoffice-writer, libreoffice-impress, python3-uno, evince | pdf-viewer, xdg-utils, fonts-liberation, qt6-translations-l10n")
# dpkg-shlibdeps (with the file program) lists every shared library at its
# built version, the Qt ones included; without it only Qt is named here.
find_program(TULVENES_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TULVENES_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6network6 (>= 6.4)")
endif()
include(CPack)
