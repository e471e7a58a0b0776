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

# The same headers as a host's own, under the warnings that a strict host turns on: CMake reads an imported target's
# headers as the system's and hides their warnings, so they are included by their folder here.
get_target_property(contract QuillonHost::HostApi INTERFACE_INCLUDE_DIRECTORIES)
add_executable(strict_host contract.cpp)
target_include_directories(strict_host PRIVATE ${contract})
target_link_libraries(strict_host PRIVATE Qt6::Widgets)
target_compile_features(strict_host PRIVATE cxx_std_20)
target_compile_options(strict_host PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
                                           -Wold-style-cast -Wnon-virtual-dtor -Werror)
