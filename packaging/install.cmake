# Corvalle Lyrabel — install rules and the Debian package (included by the top CMakeLists.txt).
#
#   cmake --install build --prefix P    the programs, desktop entry, icons, metainfo, man pages
#   (cd build && cpack -G DEB)          corvalle-lyrabel_<version>_<arch>.deb

include(GNUInstallDirs)
# Installing and packing take what is built; they do not build the tests first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# Debian keeps a package's documents under the package's name.
set(LYRABEL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/corvalle-lyrabel)

set(LYRABEL_PACKAGING ${CMAKE_CURRENT_LIST_DIR})
set(LYRABEL_ICON_SIZES 16 22 24 32 48 64 128 256)

# Both programs link only system libraries: no run path of their own once installed.
set_target_properties(corvalle-lyrabel corvalle-export PROPERTIES INSTALL_RPATH "")
# Debian's hardening: the whole relocation table read-only once loaded.
target_link_options(corvalle-lyrabel PRIVATE "LINKER:-z,now")
target_link_options(corvalle-export PRIVATE "LINKER:-z,now")
install(TARGETS corvalle-lyrabel corvalle-export RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The synthesizer's module, loaded by the program after its first paint, and
# the print room's, loaded on the first print.
set_target_properties(lyrabel_synth lyrabel_print_module PROPERTIES INSTALL_RPATH "")
target_link_options(lyrabel_synth PRIVATE "LINKER:-z,now")
target_link_options(lyrabel_print_module PRIVATE "LINKER:-z,now")
install(TARGETS lyrabel_synth lyrabel_print_module LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/corvalle-lyrabel)

install(FILES ${LYRABEL_PACKAGING}/${LYRABEL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo carries the version from project().
configure_file(${LYRABEL_PACKAGING}/${LYRABEL_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/packaging/${LYRABEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${LYRABEL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS LYRABEL_ICON_SIZES)
  install(FILES ${LYRABEL_PACKAGING}/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${LYRABEL_APP_ID}.png)
endforeach()

# Man pages and the changelog, compressed as Debian wants them.
set(LYRABEL_GZIPPED "")
foreach(file corvalle-lyrabel.1 corvalle-export.1 changelog)
  configure_file(${LYRABEL_PACKAGING}/${file} ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file} @ONLY)
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file}.gz
    COMMAND gzip -9nkf ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file}
    COMMENT "Compressing ${file}")
  list(APPEND LYRABEL_GZIPPED ${CMAKE_CURRENT_BINARY_DIR}/packaging/${file}.gz)
endforeach()
add_custom_target(lyrabel_packaging_files ALL DEPENDS ${LYRABEL_GZIPPED})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/corvalle-lyrabel.1.gz
              ${CMAKE_CURRENT_BINARY_DIR}/packaging/corvalle-export.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz ${LYRABEL_PACKAGING}/copyright
        DESTINATION ${LYRABEL_DOCDIR})

# ------------------------------------------------------------ the .deb
set(CPACK_PACKAGE_NAME "corvalle-lyrabel")
set(CPACK_PACKAGE_VENDOR "Corvalle Lyrabel")
set(CPACK_PACKAGE_CONTACT "Corvalle Lyrabel developers <lyrabel@corvallelyrabel.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "music-theory tutor with lesson pages and printable worksheets")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The summary above is the synopsis; CPack indents these lines and writes an empty one as " .".
set(CPACK_PACKAGE_DESCRIPTION
"Corvalle Lyrabel teaches beginners of any age the basics of music theory:
how long notes and rests last, reading notes on the treble and bass staffs,
the names of the keys of a piano keyboard, building major, minor and seventh
chords by counting half steps, naming chords from written notes, and
building a major scale.

Fourteen lesson pages come with twelve worksheets to type into or tick.
Most worksheets have an answer key to uncover, and every worksheet prints
on the default printer with one press of its Print button.")
# The Qt libraries come from the program's links; the fonts the pages are drawn with are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own catalogues translate the standard dialogs in German, French and Spanish.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-wine, libfluidsynth3, timgm6mb-soundfont | sf3-soundfont-gm, qt6-translations-l10n")
# A fuller piano than TimGM6mb, for those who want it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fluid-soundfont-gm")
include(CPack)
