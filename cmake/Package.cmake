# cpack -G DEB: a Debian package of what cmake --install puts in place (scripts/package builds
# it with the prefix /opt/tvr7 and the desktop's entries under /usr).
set(CPACK_PACKAGE_NAME tvr7)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "tvr7")
set(CPACK_PACKAGE_CONTACT "tvr7 maintainers <tvr7@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming tool for TVR_7 handheld FM radios")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads the memory of a TVR_7 radio over its programming cable, edits channels, keys,\n\
scan and DTMF settings, keeps them in data files and writes them back to the radio.")
# The desktop's entries have absolute destinations, so the package is staged as a DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries the programs link come from shlibdeps; the plug-ins Qt loads at run time (the
# X11 platform, the JPEG reader of the splash) are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), \
libqt6serialport6 (>= 6.4), libqt6printsupport6 (>= 6.4), qt6-qpa-plugins (>= 6.4)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://localhost/tvr7")

include(CPack)
