# The target "assets": installs the pinned fonts and icons, then runs quorvel-author to fill bin/assets.
find_program(NPM npm REQUIRED)
set(font_homes /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts)
find_path(QUORVEL_BODY_FONTS Inter-Regular.otf PATHS ${font_homes} PATH_SUFFIXES opentype/inter inter OTF REQUIRED)
find_path(QUORVEL_FALLBACK_FONTS DejaVuSans.ttf PATHS ${font_homes} PATH_SUFFIXES truetype/dejavu dejavu TTF REQUIRED)

set(packages ${CMAKE_BINARY_DIR}/packages)
set(manifests package.json package-lock.json .npmrc)
list(TRANSFORM manifests PREPEND ${PROJECT_SOURCE_DIR}/)
add_custom_command(OUTPUT ${packages}/installed
    COMMAND ${CMAKE_COMMAND} -E copy ${manifests} ${packages}
    COMMAND ${CMAKE_COMMAND} -E chdir ${packages} ${NPM} ci --prefer-offline --loglevel=error
    COMMAND ${CMAKE_COMMAND} -E touch ${packages}/installed
    DEPENDS ${manifests}
    COMMENT "Installing the display font and the icons"
    VERBATIM)

set(sources ${PROJECT_SOURCE_DIR}/assets)
set(output ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets)
file(GLOB_RECURSE source_files CONFIGURE_DEPENDS ${sources}/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/assets.written
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${output}
    COMMAND quorvel-author ${output} ${sources} ${packages}/node_modules ${QUORVEL_BODY_FONTS} ${QUORVEL_FALLBACK_FONTS}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.written
    DEPENDS quorvel-author ${packages}/installed ${source_files}
    COMMENT "Writing the assets"
    VERBATIM)
add_custom_target(assets ALL DEPENDS ${CMAKE_BINARY_DIR}/assets.written)
