# Shared compile options for every target of the project.
add_library(zintra_options INTERFACE)
target_compile_options(zintra_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(ZINTRA_WERROR)
  target_compile_options(zintra_options INTERFACE -Werror)
endif()
if(ZINTRA_SANITIZE)
  # float-cast-overflow is not part of "undefined" in GCC: a double cast to an int it does not fit.
  target_compile_options(zintra_options INTERFACE
    -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer)
  target_link_options(zintra_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
target_compile_definitions(zintra_options INTERFACE
  ZINTRA_VERSION="${PROJECT_VERSION}"
  ZINTRA_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets")
