# Install rules (GNUInstallDirs): the program, its modules and its launcher with their manual pages,
# the desktop entry, the AppStream metainfo, the program icon in the hicolor theme (SVG, and PNGs
# rendered at build time with rsvg-convert from the package librsvg2-bin), the sample settings
# file, and in the documentation folder the copyright file, the changelog and the screenshot.
include(GNUInstallDirs)
if(NOT TARGET varnotel)
  return()  # nothing to install without the program (VARNOTEL_BUILD_UI=OFF)
endif()

set(VARNOTEL_APP_ID io.github.varnotel.Varnotel)
set(varnotel_packaging_out ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS varnotel varnotel-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The modules loaded on first use (every one varnotel_add_module declared), private to the program,
# which looks for them relative to its own folder: /usr/lib/varnotel/modules in the package.
get_property(varnotel_modules GLOBAL PROPERTY VARNOTEL_MODULES)
install(TARGETS ${varnotel_modules} LIBRARY DESTINATION ${VARNOTEL_MODULE_INSTALL_DIR})

# The launcher finds the sample table relative to itself, so the installed tree can move.
file(RELATIVE_PATH VARNOTEL_BIN_TO_DATA ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR})
# It finds the settings folder by the same shell function as scripts/run.sh, copied into it.
set(settings_folder_rule ${CMAKE_CURRENT_LIST_DIR}/settings-folder.sh)
file(READ ${settings_folder_rule} VARNOTEL_SETTINGS_FOLDER_RULE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${settings_folder_rule})
configure_file(${CMAKE_CURRENT_LIST_DIR}/varnotel-launcher.sh ${varnotel_packaging_out}/varnotel-launch @ONLY)
install(PROGRAMS ${varnotel_packaging_out}/varnotel-launch DESTINATION ${CMAKE_INSTALL_BINDIR})
# The ECB's rate history, unpacked from its zip by the build; root's like every installed file, so
# read-only for the program's users (the program never writes it).
install(FILES ${PROJECT_BINARY_DIR}/ui/eurofxref-hist.csv DESTINATION ${CMAKE_INSTALL_DATADIR}/varnotel)
set(sample_dir ${PROJECT_SOURCE_DIR}/resources/sample)
install(FILES ${sample_dir}/varnotel.cnf ${sample_dir}/varnotel.date ${sample_dir}/varnotel.flags
  ${sample_dir}/varnotel.history.csv DESTINATION ${CMAKE_INSTALL_DATADIR}/varnotel)

set(desktop_dir ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${desktop_dir}/${VARNOTEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${VARNOTEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshot.png DESTINATION ${CMAKE_INSTALL_DOCDIR} OPTIONAL)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual pages and the changelog, compressed as Debian wants them: gzip -9 without the name
# and time stamp, so that two builds give the same bytes.
find_program(VARNOTEL_GZIP gzip REQUIRED)
function(varnotel_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  # One folder per destination: the translated manual pages have the English pages' names.
  set(folder ${varnotel_packaging_out}/gz/${destination})
  set(copy ${folder}/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${VARNOTEL_GZIP} -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
  string(MAKE_C_IDENTIFIER ${destination}/${name} target)
  add_custom_target(varnotel_gz_${target} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()
foreach(page varnotel varnotel-launch varnotel-convert)
  # The pages' header names the project's version; English pages (the default ones), and their
  # translations into French and the languages of translations/languages.txt.
  configure_file(${CMAKE_CURRENT_LIST_DIR}/man/${page}.1 ${varnotel_packaging_out}/man/${page}.1 @ONLY)
  varnotel_install_gzipped(${varnotel_packaging_out}/man/${page}.1 ${CMAKE_INSTALL_MANDIR}/man1)
  foreach(language fr ${VARNOTEL_LANGUAGES})
    if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/man/${language}/${page}.1)
      continue()  # a page not translated yet into that language
    endif()
    configure_file(${CMAKE_CURRENT_LIST_DIR}/man/${language}/${page}.1
      ${varnotel_packaging_out}/man/${language}/${page}.1 @ONLY)
    varnotel_install_gzipped(${varnotel_packaging_out}/man/${language}/${page}.1
      ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  endforeach()
endforeach()
varnotel_install_gzipped(${CMAKE_CURRENT_LIST_DIR}/changelog ${CMAKE_INSTALL_DOCDIR})

# The desktop's searches: the search provider in the program's private folder, the session bus's
# service files that start it and the window (through the launcher, on the user's folder), GNOME
# Shell's provider file and KRunner's plugin file.
install(TARGETS varnotel-search-provider RUNTIME DESTINATION ${VARNOTEL_SEARCH_INSTALL_DIR})
set(search_data ${PROJECT_SOURCE_DIR}/search/data)
# A service file names its program by its full path: the package's /usr unless told otherwise.
set(VARNOTEL_RUNTIME_PREFIX /usr CACHE PATH "The prefix the installed programs run from (the D-Bus service files name them)")
set(VARNOTEL_SEARCH_PROVIDER ${VARNOTEL_RUNTIME_PREFIX}/${VARNOTEL_SEARCH_INSTALL_DIR}/varnotel-search-provider)
set(VARNOTEL_LAUNCHER ${VARNOTEL_RUNTIME_PREFIX}/${CMAKE_INSTALL_BINDIR}/varnotel-launch)
foreach(service ${VARNOTEL_APP_ID}.SearchProvider ${VARNOTEL_APP_ID})
  configure_file(${search_data}/${service}.service.in ${varnotel_packaging_out}/dbus/${service}.service @ONLY)
  install(FILES ${varnotel_packaging_out}/dbus/${service}.service DESTINATION ${CMAKE_INSTALL_DATADIR}/dbus-1/services)
endforeach()
install(FILES ${search_data}/${VARNOTEL_APP_ID}.search-provider.ini
  DESTINATION ${CMAKE_INSTALL_DATADIR}/gnome-shell/search-providers)
configure_file(${search_data}/${VARNOTEL_APP_ID}.runner.desktop ${varnotel_packaging_out}/krunner/${VARNOTEL_APP_ID}.desktop @ONLY)
install(FILES ${varnotel_packaging_out}/krunner/${VARNOTEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/krunner/dbusplugins)

# The icon: the SVG as the scalable size, and PNGs at the usual fixed sizes.
set(icon_svg ${PROJECT_SOURCE_DIR}/resources/art/program_icon.svg)
set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icon_svg} DESTINATION ${hicolor}/scalable/apps RENAME ${VARNOTEL_APP_ID}.svg)

find_program(VARNOTEL_RSVG_CONVERT rsvg-convert DOC "SVG renderer of the package librsvg2-bin")
if(VARNOTEL_RSVG_CONVERT)
  set(icon_pngs)
  foreach(size 16 32 48 64 128 256)
    # 16 px has a drawing of its own on the pixel grid, like the window's icon.
    set(svg ${icon_svg})
    if(size EQUAL 16)
      set(svg ${PROJECT_SOURCE_DIR}/resources/art/program_icon_small.svg)
    endif()
    set(png ${varnotel_packaging_out}/icons/${size}/${VARNOTEL_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${varnotel_packaging_out}/icons/${size}
      COMMAND ${VARNOTEL_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering the ${size}x${size} program icon"
      VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${hicolor}/${size}x${size}/apps)
  endforeach()
  add_custom_target(varnotel_icons ALL DEPENDS ${icon_pngs})
else()
  message(WARNING "rsvg-convert (package librsvg2-bin) not found: only the SVG icon is installed.")
endif()
