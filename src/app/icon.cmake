# The program's icon, drawn once as data/icons/quillora.svg: installed as it is, rendered at build
# time to PNG at the sizes desktops look for, and those PNGs built into the program as its window
# icon (PNG needs no image plugin at run time, SVG would need Qt's SVG module).
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_svg ${PROJECT_SOURCE_DIR}/data/icons/quillora.svg)
set(icon_pngs)
foreach(size IN LISTS QUILLORA_ICON_SIZES)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/quillora.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Rendering the icon at ${size}x${size}" VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
qt_add_resources(quillora_ui quillora_icons PREFIX /quillora/icons BASE ${CMAKE_CURRENT_BINARY_DIR}/icons FILES ${icon_pngs})
