set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# No fused or reordered arithmetic: the same seed and inputs give the same game on every machine.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

option(GLOAM_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(GLOAM_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# gloam_library(NAME FOLDER <arguments of target_link_libraries>) makes gloam_NAME of all the sources
# below FOLDER but a main.cpp.
function(gloam_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(gloam_${name} STATIC ${sources})
    cmake_path(ABSOLUTE_PATH folder)
    cmake_path(GET folder PARENT_PATH include_root)
    target_include_directories(gloam_${name} PUBLIC ${include_root})
    target_link_libraries(gloam_${name} ${ARGN})
endfunction()
