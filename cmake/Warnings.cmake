# Shared compile options for every target of the project.
add_library(zintra_options INTERFACE)
target_compile_options(zintra_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(ZINTRA_WERROR)
  target_compile_options(zintra_options INTERFACE -Werror)
endif()
if(ZINTRA_SANITIZE)
  target_compile_options(zintra_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(zintra_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(zintra_options INTERFACE
  ZINTRA_VERSION="${PROJECT_VERSION}"
  ZINTRA_SOURCE_ASSETS="${PROJECT_SOURCE_DIR}/assets")
