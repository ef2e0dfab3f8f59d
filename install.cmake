# Installing: the programs in bin, the data files they read in share/luach,
# a manual page for each program, the README; and a Debian package of the
# same (cpack -G DEB in the build folder).
set(luach_programs)
foreach(target almanac_program almanac_heb_program converter_program converter_heb_program luach_pdf_program)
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
    install(FILES ${CMAKE_BINARY_DIR}/man/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    message(WARNING "No manual page man/${program}.1")
  endif()
endforeach()

set(CPACK_PACKAGE_NAME luach)
set(CPACK_PACKAGE_VENDOR "Luach developers")
set(CPACK_PACKAGE_CONTACT "Luach developers <luach@localhost>")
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
if(TARGET luach_pdf_program)
  # The font the PDF pages are set in.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
endif()
include(CPack)
