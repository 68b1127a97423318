set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlapping copies inside std::string's own operator+.
    add_compile_options(-Wno-restrict)
endif()

# No fused multiply-add, so that every sum and product rounds alike on every processor. The rules' gold then comes out
# the same to the last bit everywhere, as they take nothing from the C library's mathematics but what is exact (their
# powers are tables, `Core/Growth.h`). The pictures do call its `sin`, `cos`, `atan2f` and a few more, whose last bits
# differ from one processor to the next, so on 64-bit ARM some captures differ by some pixels.
add_compile_options(-ffp-contract=off)

# A sanitizer build checks at run time for faults of memory and undefined behaviour, or else for data races.
if(QUORVEL_SANITIZE AND QUORVEL_SANITIZE_THREAD)
    message(FATAL_ERROR "The thread sanitizer cannot be combined with the address sanitizer.")
elseif(QUORVEL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    set(checks -D_GLIBCXX_ASSERTIONS)
elseif(QUORVEL_SANITIZE_THREAD)
    set(sanitizers -fsanitize=thread)
    # Its test preset has each report written to a file here, so that none is lost with a game that a test kills.
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/races)
endif()
if(sanitizers)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer ${checks})
    add_link_options(${sanitizers})
endif()
