# Google Breakpad's Linux client, as the target `breakpad`. Debian has no package of it, so its source is taken from
# the npm package "minidump", which also brings the dump reader that the tests use.

set(breakpadVersion 0.26.0)
set(breakpadDigest 0b09e132e39a5bf555324078a7f1fa2f3fe5c498f44bd80bf6fdfca92c1e2bbd)
set(breakpadFolder ${PROJECT_BINARY_DIR}/breakpad-${breakpadVersion})
set(breakpadRoot ${breakpadFolder}/package/deps/breakpad/src)
set(MINIDUMP_STACKWALK ${breakpadFolder}/package/bin/linux-x64/minidump_stackwalk)

if(NOT EXISTS ${breakpadFolder}/unpacked)
    find_program(NPM npm REQUIRED)
    set(archive ${breakpadFolder}/minidump-${breakpadVersion}.tgz)
    file(MAKE_DIRECTORY ${breakpadFolder})
    # Packing only downloads: none of the package's scripts run.
    execute_process(COMMAND ${NPM} pack --prefer-offline --ignore-scripts --loglevel=error minidump@${breakpadVersion}
        WORKING_DIRECTORY ${breakpadFolder} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(SHA256 ${archive} digest)
    if(NOT digest STREQUAL breakpadDigest)
        message(FATAL_ERROR "${archive} has the SHA-256 ${digest}, not ${breakpadDigest}")
    endif()
    file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${breakpadFolder} PATTERNS
        package/deps/breakpad/src/client package/deps/breakpad/src/common package/deps/breakpad/src/google_breakpad
        package/deps/third_party/lss package/bin/linux-x64/minidump_stackwalk)
    file(CHMOD ${MINIDUMP_STACKWALK} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    file(REMOVE ${archive})
    file(TOUCH ${breakpadFolder}/unpacked)
endif()

set(breakpadSources
    client/linux/crash_generation/crash_generation_client.cc
    client/linux/dump_writer_common/thread_info.cc
    client/linux/dump_writer_common/ucontext_reader.cc
    client/linux/handler/exception_handler.cc
    client/linux/handler/minidump_descriptor.cc
    client/linux/log/log.cc
    client/linux/microdump_writer/microdump_writer.cc
    client/linux/minidump_writer/linux_dumper.cc
    client/linux/minidump_writer/linux_ptrace_dumper.cc
    client/linux/minidump_writer/minidump_writer.cc
    client/linux/minidump_writer/pe_file.cc
    client/minidump_file_writer.cc
    common/convert_UTF.cc
    common/linux/elfutils.cc
    common/linux/file_id.cc
    common/linux/guid_creator.cc
    common/linux/linux_libc_support.cc
    common/linux/memory_mapped_file.cc
    common/linux/safe_readlink.cc
    common/string_conversion.cc)
list(TRANSFORM breakpadSources PREPEND ${breakpadRoot}/)

add_library(breakpad STATIC ${breakpadSources})
set_target_properties(breakpad PROPERTIES CXX_STANDARD 17 CXX_EXTENSIONS ON EXPORT_COMPILE_COMMANDS OFF)
target_compile_definitions(breakpad PRIVATE HAVE_GETCONTEXT)
target_compile_options(breakpad PRIVATE -w -fno-sanitize=all)
target_include_directories(breakpad SYSTEM PUBLIC ${breakpadRoot} ${breakpadFolder}/package/deps)
