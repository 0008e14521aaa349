#pragma once
// JPEG header reading, decoding at a reduced scale and encoding, through
// libjpeg, for pictures that are too large to store at full size.
//
// Example: a 1000 x 1000 greyscale photograph decoded towards 800 x 800.
// E = max(800 / 1000, 800 / 1000) = 0.8 lies in [0.75, 0.875), so libjpeg's
// DCT scaling is 7/8 and the bitmap is 875 x 875, 8 bits per pixel with a
// grey palette, rows bottom-up and padded to 4 bytes. EncodeJpeg turns it
// back into a baseline JPEG of three RGB components.
//
// libjpeg reports errors by a jump back to the call, which destroys the
// codec (releasing everything allocated from its pools) and fails; a bad or
// truncated file gives a failure, never a crash.

#include "BArray.h"
#include "BrBase.h"

#include <cstdint>

class CImageLoader;
class CImageSaver;

struct ImageHeader
{
    bool valid = false;
    int width = 0;
    int height = 0;
    int dpiX = 96;
    int dpiY = 96;
    int bitsPerPixel = 0; // 8 for one component, 24 otherwise
};

// A device-independent bitmap: the 40-byte header, the palette (2^bits
// entries of blue, green, red, 0 for 1, 4 and 8 bits), then bottom-up rows
// padded to 4 bytes.
class CDib : public BrBase
{
public:
    // Allocates a bitmap of zero pixels; false for a bad size or no memory.
    bool Create(int width, int height, int bitsPerPixel);
    bool IsNull() const { return m_bytes.GetSize() == 0; }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BitsPerPixel() const { return m_bits; }
    int Stride() const { return ((m_width * m_bits + 31) / 32) * 4; }
    int PaletteSize() const { return m_bits <= 8 ? 1 << m_bits : 0; }
    // Palette entry i as blue, green, red, 0.
    unsigned char *Palette() const;
    // Row y counted from the top of the picture.
    unsigned char *Row(int y) const;
    // Horizontal and vertical resolution in pixels per metre (0: none).
    void SetResolution(int xPerMetre, int yPerMetre);
    int XPixelsPerMetre() const;
    int YPixelsPerMetre() const;
    const BArray<unsigned char> &Bytes() const { return m_bytes; }

private:
    BArray<unsigned char> m_bytes;
    int m_width = 0;
    int m_height = 0;
    int m_bits = 0;
};

// Reads the header of the JPEG the loader holds, from its window start.
ImageHeader ReadJpegInfo(CImageLoader &loader);

// The DCT scaling numerator m (scale m/8) for the factor E.
int JpegScaleNumerator(double factor);

// Decodes the JPEG the loader holds towards the target size (or percent of
// it, when percent is 1..99); false on any libjpeg error.
bool DecodeJpegScaled(CImageLoader &loader, int targetWidth, int targetHeight, int percent, CDib &bitmap);

// Encodes a 1, 4, 8, 16, 24 or 32-bit bitmap as JPEG into the saver.
bool EncodeJpeg(const CDib &bitmap, CImageSaver &saver, int quality);
