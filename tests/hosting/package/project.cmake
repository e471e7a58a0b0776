# A host's build as docs/hosting.md shows it, against the libraries installed under INSTALLED, which need not be /usr:
# it finds them with find_package and compiles every header of the contract with the package's target alone, without
# asking for a C++ standard of its own.
cmake_minimum_required(VERSION 3.25)
project(PackagedHost LANGUAGES CXX)

find_package(QuillonHost 1.0 REQUIRED)
foreach(found QUILLON_MODULE FUNDRAIL_MODULE QUILLON_COMMON_DATA)
    cmake_path(IS_PREFIX INSTALLED "${${found}}" NORMALIZE inside)
    if(NOT inside)
        message(FATAL_ERROR "${found} is ${${found}}, outside ${INSTALLED}")
    endif()
endforeach()

add_executable(packaged_host contract.cpp)
target_link_libraries(packaged_host PRIVATE QuillonHost::HostApi)
