# The browser build's libcrypto is the imported OpenSSL::Crypto of cmake/web.cmake.
set(OpenSSL_FOUND TRUE)
set(OPENSSL_FOUND TRUE)
set(OPENSSL_VERSION "3.0.0")
set(OPENSSL_CRYPTO_LIBRARY "${LUMIRAY_WEB_PREFIX}/lib/libcrypto.a")
set(OPENSSL_INCLUDE_DIR "${LUMIRAY_WEB_PREFIX}/include")
