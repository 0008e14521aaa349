# Every external library the modules link, as one imported target each.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network Svg Test LinguistTools)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(JPEG REQUIRED)
find_package(TIFF REQUIRED)
find_package(GIF REQUIRED)
find_package(QuaZip-Qt6 REQUIRED)

# MuPDF ships as static archives: link its full static closure.
pkg_check_modules(MUPDF REQUIRED mupdf)
pkg_check_modules(HARFBUZZ REQUIRED harfbuzz)
add_library(pdfvellix_mupdf INTERFACE)
target_include_directories(pdfvellix_mupdf SYSTEM INTERFACE ${MUPDF_STATIC_INCLUDE_DIRS})
target_link_directories(pdfvellix_mupdf INTERFACE ${MUPDF_STATIC_LIBRARY_DIRS})
target_link_libraries(pdfvellix_mupdf INTERFACE ${MUPDF_STATIC_LIBRARIES} harfbuzz freetype)
add_library(PDFVellix::MuPDF ALIAS pdfvellix_mupdf)

pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract lept)
add_library(PDFVellix::Tesseract ALIAS PkgConfig::TESSERACT)
