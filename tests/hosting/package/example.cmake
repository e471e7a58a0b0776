# The example host of the hosting guide, built from the folder where quillon-dev installs it, against the installed
# package alone:
#   cmake -S /usr/share/doc/quillon-dev/examples -B build && cmake --build build
# For libraries unpacked elsewhere, add -DCMAKE_PREFIX_PATH=<the folder>/usr.
cmake_minimum_required(VERSION 3.25)
project(StrangerHost LANGUAGES CXX)

find_package(QuillonHost 1.0 REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Network Test)
add_executable(stranger_host stranger_host.cpp)
target_link_libraries(stranger_host PRIVATE QuillonHost::HostApi Qt6::Network Qt6::Test)
