# Installing: the programs in bin, the data files they read in share/luach,
# a manual page for each program (gzipped), the README, the licence and the
# changelog; and a Debian package of the same (cpack -G DEB in the build
# folder), which passes lintian.
set(LUACH_MAINTAINER_DEFAULT "Luach developers <luach-developers@users.noreply.github.com>")
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  # The packager's name and address, as Debian's tools take them.
  set(LUACH_MAINTAINER_DEFAULT "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
endif()
set(LUACH_MAINTAINER "${LUACH_MAINTAINER_DEFAULT}" CACHE STRING
    "Maintainer of the Debian package and signer of its changelog: Name <address>")
find_program(GZIP_PROGRAM gzip REQUIRED)
# gzipped as Debian wants it: best compression, no name or time stamp inside.
function(luach_gzip source target)
  add_custom_command(OUTPUT ${target}
                     COMMAND ${GZIP_PROGRAM} -9n -c ${source} > ${target}
                     DEPENDS ${source} VERBATIM)
endfunction()
set(luach_gzipped)

set(luach_programs)
foreach(target almanac_program almanac_heb_program converter_program converter_heb_program luach_pdf_program
                luach_wall_program)
  if(TARGET ${target})
    list(APPEND luach_programs ${target})
  endif()
endforeach()
install(TARGETS ${luach_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${LUACH_DATA_INSTALL_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(target ${luach_programs})
  get_target_property(program ${target} OUTPUT_NAME)
  if(NOT program)
    set(program ${target})
  endif()
  if(EXISTS ${CMAKE_SOURCE_DIR}/man/${program}.1)
    configure_file(${CMAKE_SOURCE_DIR}/man/${program}.1 ${CMAKE_BINARY_DIR}/man/${program}.1 @ONLY)
    luach_gzip(${CMAKE_BINARY_DIR}/man/${program}.1 ${CMAKE_BINARY_DIR}/man/${program}.1.gz)
    list(APPEND luach_gzipped ${CMAKE_BINARY_DIR}/man/${program}.1.gz)
    install(FILES ${CMAKE_BINARY_DIR}/man/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    message(WARNING "No manual page man/${program}.1")
  endif()
endforeach()

# The licence in Debian's machine-readable form, and the changelog (the
# package is made from the upstream source itself, a native package, so its
# changelog is changelog.gz).
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
luach_gzip(${CMAKE_BINARY_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
list(APPEND luach_gzipped ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
add_custom_target(luach_gzipped_files ALL DEPENDS ${luach_gzipped})

# lintian's word on the statically linked programs, with the reason.
set(LUACH_STATIC_OVERRIDES)
if(LUACH_STATIC AND NOT LUACH_SANITIZE)
  foreach(target ${luach_programs})
    get_target_property(options ${target} LINK_OPTIONS)
    if("-static" IN_LIST options)
      get_target_property(program ${target} OUTPUT_NAME)
      string(APPEND LUACH_STATIC_OVERRIDES "luach: statically-linked-binary [usr/${CMAKE_INSTALL_BINDIR}/${program}]\n")
    endif()
  endforeach()
endif()
if(LUACH_STATIC_OVERRIDES)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/lintian-overrides.in ${CMAKE_BINARY_DIR}/packaging/luach @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/luach DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
endif()

set(CPACK_PACKAGE_NAME luach)
set(CPACK_PACKAGE_VENDOR "Luach developers")
set(CPACK_PACKAGE_CONTACT "${LUACH_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUACH_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Jewish calendar printer and Hebrew/civil date converter
Four text-mode programs for an 80x25 terminal. almanac prints the Jewish
calendar of a year month by month, with festivals, fasts, new moons, weekly
Torah portions and, for a stored location, candle-lighting and havdala
times; almanac-heb is its Hebrew-language Israel edition. converter and
converter-heb convert dates between the Hebrew and the civil calendar, in
English and in Hebrew. Printed pages go to a text file and a PDF, ready for lp.")
# The time zones of the candle times.
set(CPACK_DEBIAN_PACKAGE_DEPENDS tzdata)
if(TARGET luach_pdf_program)
  # The font the PDF pages are set in.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, tzdata")
endif()
if(TARGET luach_wall_program)
  # The typeface of the wall calendar: Noto Sans and Noto Sans Hebrew.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
endif()
include(CPack)
