# cmake --install <build> --prefix <p>:
#   <p>/lib/zeblin-keyboard/   the program folder: executable, our SDK library (found through
#                              the RPATH $ORIGIN), translation/ and images/ as the program reads
#                              them beside itself
#   <p>/bin/zeblin-keyboard    a link to the executable
#   <p>/lib/udev/rules.d/      the udev rule
#   <p>/share/applications/, <p>/share/metainfo/, <p>/share/icons/hicolor/
#                              desktop entry, AppStream metainfo and icons under ZEBLIN_APP_ID

set(ZEBLIN_EXECUTABLE zeblin-keyboard)
set(ZEBLIN_INSTALL_PROGRAM_DIR lib/zeblin-keyboard)

set_target_properties(zeblin-keyboard PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS zeblin-keyboard RUNTIME DESTINATION ${ZEBLIN_INSTALL_PROGRAM_DIR})
install(TARGETS zeblinsdk zeblin_ufw_upgrade LIBRARY DESTINATION ${ZEBLIN_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${ZEBLIN_BIN_DIR}/translation ${ZEBLIN_BIN_DIR}/images
        DESTINATION ${ZEBLIN_INSTALL_PROGRAM_DIR})
install(CODE "
  set(bin_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin_dir}\")
  message(STATUS \"Installing: \${bin_dir}/${ZEBLIN_EXECUTABLE}\")
  file(CREATE_LINK \"../${ZEBLIN_INSTALL_PROGRAM_DIR}/${ZEBLIN_EXECUTABLE}\"
       \"\${bin_dir}/${ZEBLIN_EXECUTABLE}\" SYMBOLIC)
")

install(FILES ${CMAKE_SOURCE_DIR}/udev/70-zeblin-keyboard.rules DESTINATION lib/udev/rules.d)

# The models' USB ids, as AppStream modalias entries (software centres offer the program
# when such a keyboard or receiver is plugged in).
file(READ ${CMAKE_SOURCE_DIR}/zeblinsdk/hid/models.json ZEBLIN_MODELS_JSON)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/zeblinsdk/hid/models.json)
string(REGEX MATCH "\"vendorId\": *\"0x([0-9A-Fa-f]+)\"" _ "${ZEBLIN_MODELS_JSON}")
string(TOUPPER "${CMAKE_MATCH_1}" ZEBLIN_VENDOR_ID)
string(REGEX MATCHALL "\"productId\": *\"0x[0-9A-Fa-f]+\"" ZEBLIN_PRODUCT_IDS "${ZEBLIN_MODELS_JSON}")
set(ZEBLIN_MODALIASES "")
foreach(entry ${ZEBLIN_PRODUCT_IDS})
  string(REGEX REPLACE ".*\"0x([0-9A-Fa-f]+)\"" "\\1" product "${entry}")
  string(TOUPPER "${product}" product)
  string(APPEND ZEBLIN_MODALIASES "    <modalias>usb:v${ZEBLIN_VENDOR_ID}p${product}d*</modalias>\n")
endforeach()

set(ZEBLIN_DESKTOP_FILE ${ZEBLIN_GENERATED_DIR}/${ZEBLIN_APP_ID}.desktop)
set(ZEBLIN_METAINFO_FILE ${ZEBLIN_GENERATED_DIR}/${ZEBLIN_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/desktop/app.desktop.in ${ZEBLIN_DESKTOP_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/desktop/app.metainfo.xml.in ${ZEBLIN_METAINFO_FILE} @ONLY)
install(FILES ${ZEBLIN_DESKTOP_FILE} DESTINATION share/applications)
install(FILES ${ZEBLIN_METAINFO_FILE} DESTINATION share/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/images/icons/hicolor DESTINATION share/icons)
