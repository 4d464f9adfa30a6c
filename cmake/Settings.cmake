# The settings of the build. The defaults are for development; a shipped build sets each with -D.
set(BACKEND_URL "http://127.0.0.1:8642/" CACHE STRING "Base URL of the backend")
set(BACKEND_ACCESS_CODE "dev1" CACHE STRING "Access code that starts every request")
set(BACKEND_CIPHER_KEY "devkey01" CACHE STRING "DES key of the requests, eight characters")
set(DATABASE_PASSWORD "DevelopmentOnly17" CACHE STRING "Password from which the database key is derived")
set(FACEBOOK_APP_ID "0000000000000000" CACHE STRING "Facebook application id")
set(STORE_PAGE_URL "https://store.example/dozudazod-uruzez" CACHE STRING "The app's page in the store")
set(FEEDBACK_RECIPIENTS "feedback@dozudazod-uruzez.example" CACHE STRING "Comma-separated feedback addresses")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
