# The libraries we call. scripts/packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Only the headers: the game itself never starts a virtual machine.
find_path(JNI_INCLUDE jni.h HINTS /usr/lib/jvm/default-java ENV JAVA_HOME PATH_SUFFIXES include REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer fribidi)
pkg_check_modules(Storage REQUIRED IMPORTED_TARGET sqlite3 libcurl)
pkg_check_modules(Codecs REQUIRED IMPORTED_TARGET libmpg123 samplerate zlib oauth RapidJSON)
pkg_check_modules(Synth REQUIRED IMPORTED_TARGET fluidsynth lame)
pkg_check_modules(TestPeers REQUIRED IMPORTED_TARGET cpp-httplib libcrypto libssl)
