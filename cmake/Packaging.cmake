# A Debian package of the installed tree: `cpack -G DEB` in the build
# folder. Its dependencies are computed from the shared libraries the
# executables and the recogniser plug-in link.
set(CPACK_PACKAGE_NAME "pdfvellix")
set(CPACK_PACKAGE_VENDOR "Calvoro")
set(CPACK_PACKAGE_CONTACT "Calvoro <support@pdfvellix.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PDF converter to Word, Excel, PowerPoint, HTML, EPUB, text and pictures")
set(CPACK_PACKAGE_DESCRIPTION "PDFVellix converts PDF files into editable documents rebuilt from each page's \
drawing commands, and turns pictures of text into text by recognition.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries loaded at run time rather than linked: the Qt platform plug-ins
# and the recogniser's language data.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, tesseract-ocr-eng")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "tesseract-ocr-chi-sim, tesseract-ocr-chi-tra, tesseract-ocr-jpn, tesseract-ocr-kor, tesseract-ocr-rus")
set(CPACK_GENERATOR "DEB")
include(CPack)
