# The browser build (configured with emcmake): the game's own sources over the
# web host, the data of a native build's forge preloaded beside it, and the
# page. Only what the browser has is used: no SDL, no libpng, no fonts.
set(BRINEFALL_WEB_DATA "" CACHE PATH "The forged data folder of a native build")
if(NOT IS_DIRECTORY "${BRINEFALL_WEB_DATA}")
  message(FATAL_ERROR "BRINEFALL_WEB_DATA must name a forged data folder (a native build's data/)")
endif()

file(GLOB_RECURSE BRINEFALL_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
# The desktop's host, its folders and the PNG screenshots stay on the desktop.
list(FILTER BRINEFALL_WEB_SOURCES EXCLUDE REGEX
     "/src/platform/host/(host_sdl|software_gl|scan_codes|folders_native)\\.cpp$")
list(FILTER BRINEFALL_WEB_SOURCES EXCLUDE REGEX "/src/platform/screenshot\\.cpp$")

# clang names its shadowing warnings its own way.
set(BRINEFALL_WARNINGS -Wall -Wextra -Wno-unused-parameter)
add_executable(brinefall ${BRINEFALL_WEB_SOURCES})
set_target_properties(brinefall PROPERTIES SUFFIX ".js")
target_include_directories(brinefall PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(brinefall PRIVATE ${BRINEFALL_WARNINGS})
target_compile_definitions(brinefall PRIVATE BRINEFALL_VERSION="${PROJECT_VERSION}")
target_link_options(brinefall PRIVATE
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=1 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['callMain','FS']"
  -lidbfs.js
  "--preload-file=${BRINEFALL_WEB_DATA}@/data")
set_property(TARGET brinefall APPEND PROPERTY LINK_DEPENDS ${BRINEFALL_WEB_DATA}/.forged)

# The page beside the program, copied whenever it changes.
set(BRINEFALL_PAGE ${CMAKE_SOURCE_DIR}/src/platform/host/web/index.html)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${BRINEFALL_PAGE} ${CMAKE_BINARY_DIR}/index.html
  DEPENDS ${BRINEFALL_PAGE})
add_custom_target(brinefall_page ALL DEPENDS ${CMAKE_BINARY_DIR}/index.html)
