find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(PLATFORM REQUIRED libcurl libzstd openssl libzip sqlite3 re2 fribidi)
# Static, because loading the tables makes millions of tiny calls into it.
find_library(PUGIXML libpugixml.a REQUIRED)
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE ${PLATFORM_LINK_LIBRARIES} ${PUGIXML} Threads::Threads)

# Only the libraries are taken, not their compiler flags: one precompiled header has to suit every target.
pkg_check_modules(DESKTOP REQUIRED sdl2 SDL2_ttf SDL2_image SDL2_mixer fontconfig harfbuzz x11)
add_library(desktop_libraries INTERFACE)
target_link_libraries(desktop_libraries INTERFACE ${DESKTOP_LINK_LIBRARIES})
target_include_directories(desktop_libraries SYSTEM INTERFACE ${DESKTOP_INCLUDE_DIRS})

pkg_check_modules(HTTPLIB REQUIRED cpp-httplib)
add_library(standin_libraries INTERFACE)
target_link_libraries(standin_libraries INTERFACE ${HTTPLIB_LINK_LIBRARIES})
target_compile_options(standin_libraries INTERFACE ${HTTPLIB_CFLAGS_OTHER})
