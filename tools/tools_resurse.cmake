# Packs the pictures of the program's own windows into external resource files, drawing SVG
# sources at build time.
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(scrie_resurse ${CMAKE_CURRENT_LIST_DIR}/scrie_resurse.cpp)
target_link_libraries(scrie_resurse PRIVATE controls util Qt6::Gui Qt6::Svg)
