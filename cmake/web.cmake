# The browser build (scripts/build web): emscripten, the libraries built statically by
# scripts/web/deps into LUMIRAY_WEB_PREFIX, the game only (no tests, benchmarks, tools, server
# or database code). The page's files come out in ${CMAKE_BINARY_DIR}/web.
if(NOT LUMIRAY_WEB_PREFIX OR NOT EXISTS "${LUMIRAY_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "LUMIRAY_WEB_PREFIX must name the prefix scripts/web/deps printed")
endif()
set(P "${LUMIRAY_WEB_PREFIX}")

# Folders that are not part of the page (matched against the folder's path in the checkout).
set(LUMIRAY_WEB_SKIP "(^|/)tests(/|$)|^bench|^tools|^src/server|^src/serverdata|^src/platform/db")

# This toolchain's library gaps (platform/core/compat.h), exceptions (the game catches a few
# library ones: bad numbers, invalid UTF-8), and no threads.
add_compile_options(-include ${CMAKE_SOURCE_DIR}/src/platform/core/compat.h -fexceptions)
add_link_options(-fexceptions)

# The libraries, as the folders ask for them through pkg-config, from generated .pc files
# with static link lines (the CMake builds of SDL_ttf, SDL_image and SDL_mixer write none).
set(pc "${CMAKE_BINARY_DIR}/web-pkgconfig")
file(MAKE_DIRECTORY "${pc}")
function(lumiray_web_pc name cflags libs)
  file(WRITE "${pc}/${name}.pc" "Name: ${name}\nDescription: ${name} for the browser build\nVersion: 2\nCflags: ${cflags}\nLibs: ${libs}\n")
endfunction()
lumiray_web_pc(sdl2 "-I${P}/include -I${P}/include/SDL2 -D_REENTRANT" "${P}/lib/libSDL2.a")
lumiray_web_pc(SDL2_ttf "-I${P}/include/SDL2" "${P}/lib/libSDL2_ttf.a ${P}/lib/libfreetype.a ${P}/lib/libpng16.a ${P}/lib/libz.a")
lumiray_web_pc(SDL2_image "-I${P}/include/SDL2" "${P}/lib/libSDL2_image.a")
lumiray_web_pc(SDL2_mixer "-I${P}/include/SDL2" "${P}/lib/libSDL2_mixer.a")
lumiray_web_pc(pugixml "-I${P}/include" "${P}/lib/libpugixml.a")
set(ENV{PKG_CONFIG_LIBDIR} "${pc}")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${P}")

# OpenSSL's libcrypto and pugixml as the folders' find_package calls name them.
add_library(OpenSSL::Crypto STATIC IMPORTED GLOBAL)
set_target_properties(OpenSSL::Crypto PROPERTIES IMPORTED_LOCATION "${P}/lib/libcrypto.a"
                      INTERFACE_INCLUDE_DIRECTORIES "${P}/include")
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}/web")  # FindOpenSSL.cmake
set(pugixml_DIR "${P}/lib/cmake/pugixml")

# nlohmann-json is header-only: its headers from the machine, alone on the include path.
set(nl "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${nl}")
if(NOT EXISTS "${nl}/nlohmann")
  file(CREATE_LINK /usr/include/nlohmann "${nl}/nlohmann" SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${nl}")

# lumiray_web_page(<target>): links the game as the page's lumiray.js / .wasm / .data into
# ${CMAKE_BINARY_DIR}/web with the assets and the cut fonts (tools/font-subset) preloaded, and
# copies the page's own files (web/: index.html, the manifest, the service worker, icons).
function(lumiray_web_page target)
  set(out "${LUMIRAY_WEB_OUT}")
  if(NOT out)
    set(out "${CMAKE_BINARY_DIR}/web")
  endif()
  set(fonts "${CMAKE_BINARY_DIR}/web-fonts")
  file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${LUMIRAY_ROOT}/assets/*.json ${LUMIRAY_ROOT}/assets/*.xml)
  add_custom_command(OUTPUT ${fonts}/sans.ttf ${fonts}/sans-bold.ttf ${fonts}/emoji.ttf
    COMMAND /usr/bin/python3 ${LUMIRAY_ROOT}/tools/font-subset/font-subset ${fonts} ${LUMIRAY_ROOT}/assets ${LUMIRAY_ROOT}/src
    DEPENDS ${LUMIRAY_ROOT}/tools/font-subset/font-subset ${text_sources}
    COMMENT "Cutting the fonts to the characters the game uses")
  # SDL's audio resumes through these on the first tap (a file: "$" means something to the build tool).
  file(WRITE "${CMAKE_BINARY_DIR}/web-library-funcs.json" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  add_custom_target(${target}_fonts DEPENDS ${fonts}/sans.ttf ${fonts}/sans-bold.ttf ${fonts}/emoji.ttf)
  add_dependencies(${target} ${target}_fonts)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME lumiray SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${out}"
                        LINK_DEPENDS "${fonts}/emoji.ttf;${fonts}/sans.ttf")
  target_link_options(${target} PRIVATE
    -O2 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ccall,addRunDependency,removeRunDependency]"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json"
    "SHELL:--preload-file ${LUMIRAY_ROOT}/assets@/assets"
    "SHELL:--preload-file ${fonts}@/fonts")
  # Every build (cheap): the page's files may change without a new link.
  add_custom_target(${target}_page ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${LUMIRAY_ROOT}/web ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${LUMIRAY_ROOT}/assets/Sprites/app-icon.svg ${out}/icon.svg
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${LUMIRAY_ROOT}/tests/web/scripts ${out}/tests
    COMMAND /usr/bin/python3 ${LUMIRAY_ROOT}/scripts/web/stamp ${out}
    DEPENDS ${target}
    COMMENT "Copying the page's files into ${out}")
endfunction()
