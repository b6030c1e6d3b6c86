option(FIZZLE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FIZZLE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
set(FIZZLE_ATTRIBUTION_TOKEN k4tn8wq1mvhe CACHE STRING "The app's token at the attribution service")

add_compile_options(-Wall -Wextra -Wshadow -Werror -Wno-missing-field-initializers -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlapping copies inside std::string's own operator+ (GCC bug 105329).
    add_compile_options(-Wno-restrict)
endif()

if(FIZZLE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()
if(FIZZLE_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/ignored.txt)
endif()
