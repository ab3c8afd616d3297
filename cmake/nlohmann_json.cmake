# nlohmann/json, header only, from the Debian package (scripts/install-deps.sh), as the target
# ravel_nlohmann_json. The header sits in /usr/include, which the MinGW builds must not search:
# glibc's headers there would shadow MinGW's. So the target's include directory is one in the
# build tree that holds nothing but a link to the nlohmann folder.
find_path(RAVEL_NLOHMANN_JSON_INCLUDE_DIR nlohmann/json.hpp
          PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED
          DOC "The directory that holds nlohmann/json.hpp (Debian: nlohmann-json3-dev)")
set(RAVEL_NLOHMANN_JSON_LINK_DIR ${CMAKE_BINARY_DIR}/nlohmann_json_include)
file(MAKE_DIRECTORY ${RAVEL_NLOHMANN_JSON_LINK_DIR})
file(CREATE_LINK ${RAVEL_NLOHMANN_JSON_INCLUDE_DIR}/nlohmann ${RAVEL_NLOHMANN_JSON_LINK_DIR}/nlohmann
     SYMBOLIC)
add_library(ravel_nlohmann_json INTERFACE)
# SYSTEM: the library's own code is not held to the project's warnings.
target_include_directories(ravel_nlohmann_json SYSTEM INTERFACE ${RAVEL_NLOHMANN_JSON_LINK_DIR})
