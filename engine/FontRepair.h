#pragma once
// Repairs to fonts of a page that the library would otherwise refuse.
//
// A Type0 font's CID font must carry a font descriptor, but some producers
// leave it out. The library then refuses the font and stops reading the
// page's content at the first text shown in it: that text and everything
// drawn after it are lost. Before such a page is loaded, each of these CID
// fonts gets a minimal descriptor that names the font; the library then
// substitutes a font for the CID ordering (Adobe-Japan1, -GB1, ...), maps
// the codes to Unicode through it, and reads the rest of the page.
//
// The change lives only in the open document; nothing is written back.

#include <mupdf/fitz.h>

// Never throws. A document that is not a PDF, or a page the library cannot
// find, is left as it is.
void addMissingCidFontDescriptors(fz_context *ctx, fz_document *doc, int pageIndex);
