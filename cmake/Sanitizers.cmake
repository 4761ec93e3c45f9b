add_library(qvr_sanitizers INTERFACE)
if(QVR_SANITIZE)
  target_compile_options(qvr_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(qvr_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
