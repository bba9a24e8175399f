# Third-party libraries, all taken from the system. packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Media REQUIRED sdl2 SDL2_image SDL2_mixer glesv2 freetype2 libunibreak)

# The engine's own headers show none of these, so their include paths and definitions stay out of the game.
add_library(engine_dependencies INTERFACE)
target_include_directories(engine_dependencies SYSTEM INTERFACE ${Media_INCLUDE_DIRS})
target_link_libraries(engine_dependencies INTERFACE ${Media_LINK_LIBRARIES} nlohmann_json::nlohmann_json Threads::Threads)
