# Every preset shares one baked tree, and a program finds it as "assets" beside itself.
set(FIZZLE_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets CACHE PATH "Where the assets are baked to")

add_custom_target(assets ALL
    COMMAND ${PYTHON} -B tools/bake/bake.py --out ${FIZZLE_ASSETS_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking assets"
    USES_TERMINAL)

if(NOT FIZZLE_ASSETS_DIR STREQUAL ${PROJECT_BINARY_DIR}/assets)
    file(CREATE_LINK ${FIZZLE_ASSETS_DIR} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
endif()
