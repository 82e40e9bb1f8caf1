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
string(JSON ZEBLIN_VENDOR_ID GET "${ZEBLIN_MODELS_JSON}" vendorId)
set(ZEBLIN_MODALIASES "")
set(ZEBLIN_USB_IDS "")
# One USB id pair (vendor, product) of the catalogue: the model's own ids under the catalogue's
# vendor, a bootloader's under its own.
macro(zeblin_add_usb_id vendor product)
  string(REGEX REPLACE "^0[xX]" "" _vendor "${vendor}")
  string(REGEX REPLACE "^0[xX]" "" _product "${product}")
  string(TOUPPER "${_vendor}" _vendor)
  string(TOUPPER "${_product}" _product)
  if(NOT "${_vendor}:${_product}" IN_LIST ZEBLIN_USB_IDS)
    list(APPEND ZEBLIN_USB_IDS "${_vendor}:${_product}")
    string(APPEND ZEBLIN_MODALIASES "    <modalias>usb:v${_vendor}p${_product}d*</modalias>\n")
  endif()
endmacro()
# The bootloader of the device entry held in the variable device_var, if it has one.
macro(zeblin_add_bootloader_id device_var)
  string(JSON _boot ERROR_VARIABLE _no_boot GET "${${device_var}}" bootloader)
  if(NOT _no_boot)
    string(JSON _bvid GET "${_boot}" vendorId)
    string(JSON _bpid GET "${_boot}" productId)
    zeblin_add_usb_id(${_bvid} ${_bpid})
  endif()
endmacro()
string(JSON _model_count LENGTH "${ZEBLIN_MODELS_JSON}" models)
math(EXPR _last_model "${_model_count} - 1")
foreach(i RANGE ${_last_model})
  string(JSON _model GET "${ZEBLIN_MODELS_JSON}" models ${i})
  string(JSON _pid GET "${_model}" usb productId)
  zeblin_add_usb_id(${ZEBLIN_VENDOR_ID} ${_pid})
  zeblin_add_bootloader_id(_model)
  string(JSON _receiver ERROR_VARIABLE _no_receiver GET "${_model}" receiver)
  if(NOT _no_receiver)
    string(JSON _pid GET "${_receiver}" productId)
    zeblin_add_usb_id(${ZEBLIN_VENDOR_ID} ${_pid})
    zeblin_add_bootloader_id(_receiver)
  endif()
endforeach()

set(ZEBLIN_DESKTOP_FILE ${ZEBLIN_GENERATED_DIR}/${ZEBLIN_APP_ID}.desktop)
set(ZEBLIN_METAINFO_FILE ${ZEBLIN_GENERATED_DIR}/${ZEBLIN_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/desktop/app.desktop.in ${ZEBLIN_DESKTOP_FILE} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/desktop/app.metainfo.xml.in ${ZEBLIN_METAINFO_FILE} @ONLY)
install(FILES ${ZEBLIN_DESKTOP_FILE} DESTINATION share/applications)
install(FILES ${ZEBLIN_METAINFO_FILE} DESTINATION share/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/images/icons/hicolor DESTINATION share/icons)
