/*
 * Reads, scales down or up, and writes JPEG pictures through libjpeg, with a loader as the source,
 * a saver as the destination and CDib as the bitmap between them. Each public codec function sets
 * up the error manager, sets the jump point, runs one helper that does all the libjpeg work, and
 * then destroys the codec object on both the normal and the error path. The source and destination
 * callbacks move data in blocks, and their state lives in libjpeg's pools, so destroying the codec
 * frees it. Decoding writes straight into bitmap rows; encoding converts each row to RGB first.
 */
#include "JpegCodec.h"

#include "PictureStreams.h"

// libjpeg reports errors by longjmp back into the function that called it.
// The functions that set a jump point therefore create every object with a
// destructor before setjmp, and the libjpeg objects release their own pools
// in jpeg_destroy_*.

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>

#include <jerror.h>
#include <jpeglib.h>

namespace {

constexpr int streamBlock = 4096;
// A scaled bitmap larger than this is refused: the guard exists to keep
// pictures small, and a damaged header may claim any size.
constexpr std::int64_t maximumBitmapBytes = 64LL << 20;

// The libjpeg part must stay the first member: libjpeg only knows its address, and jumpBack casts
// that back to the whole structure to reach the jump buffer.
struct ErrorManager
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

// Warnings and traces of damaged files are expected here; keep them off
// the error output.
void silence(j_common_ptr)
{
}

// jpeg_std_error fills in the default handlers, so the replacements must come after it. The jump
// buffer is not set here: a libjpeg call that can fail must wait until the caller has run setjmp.
void useErrorManager(jpeg_common_struct *info, ErrorManager &error)
{
    info->err = jpeg_std_error(&error.pub);
    error.pub.error_exit = jumpBack;
    error.pub.output_message = silence;
}

// ---------------------------------------------------------------------------
// Source: a CImageLoader read in blocks of 4096 bytes

struct LoaderSource
{
    // Must stay first, as the callbacks cast info->src back to LoaderSource.
    jpeg_source_mgr pub;
    CImageLoader *loader;
    JOCTET *buffer;
    bool startOfFile;
    bool exhausted; // the data ran out and a fake end marker was inserted
};

void initSource(j_decompress_ptr info)
{
    reinterpret_cast<LoaderSource *>(info->src)->startOfFile = true;
}

// A source that runs dry is ended with a fake end-of-image marker, so a
// truncated file decodes as far as it goes.
boolean fillInputBuffer(j_decompress_ptr info)
{
    auto *source = reinterpret_cast<LoaderSource *>(info->src);
    int n = source->loader->Read(source->buffer, streamBlock);
    if (n <= 0) {
        // A loader that yields nothing at all is an error and jumps back; only data that ends
        // later gets the fake marker. A negative result from Read is treated like the end of the
        // data.
        if (source->startOfFile)
            ERREXIT(info, JERR_INPUT_EMPTY);
        WARNMS(info, JWRN_JPEG_EOF);
        source->exhausted = true;
        source->buffer[0] = JOCTET(0xFF);
        source->buffer[1] = JOCTET(JPEG_EOI);
        n = 2;
    }
    source->pub.next_input_byte = source->buffer;
    source->pub.bytes_in_buffer = size_t(n);
    source->startOfFile = false;
    return TRUE;
}

void skipInputData(j_decompress_ptr info, long count)
{
    jpeg_source_mgr *source = info->src;
    if (count <= 0)
        return;
    // With 100 bytes left and 5000 to skip, 4900 remain after the first refill, 804 after the
    // second, and the pointer then advances by 804. At the end of the data each refill still
    // supplies two bytes, so the loop ends.
    while (count > long(source->bytes_in_buffer)) {
        count -= long(source->bytes_in_buffer);
        fillInputBuffer(info);
    }
    source->next_input_byte += count;
    source->bytes_in_buffer -= size_t(count);
}

void termSource(j_decompress_ptr)
{
}

// Both allocations come from the permanent pool, so they last until the codec is destroyed and
// survive an abort, which frees only the image pool. The zero byte count makes libjpeg call
// fillInputBuffer at its first read.
void useLoaderSource(j_decompress_ptr info, CImageLoader &loader)
{
    auto *source = static_cast<LoaderSource *>(
        (*info->mem->alloc_small)(reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, sizeof(LoaderSource)));
    source->buffer = static_cast<JOCTET *>(
        (*info->mem->alloc_small)(reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, streamBlock));
    source->loader = &loader;
    source->startOfFile = true;
    source->exhausted = false;
    source->pub.init_source = initSource;
    source->pub.fill_input_buffer = fillInputBuffer;
    source->pub.skip_input_data = skipInputData;
    source->pub.resync_to_restart = jpeg_resync_to_restart;
    source->pub.term_source = termSource;
    source->pub.bytes_in_buffer = 0;
    source->pub.next_input_byte = nullptr;
    info->src = &source->pub;
}

// ---------------------------------------------------------------------------
// Destination: a CImageSaver written in blocks of 4096 bytes

struct SaverDestination
{
    // Must stay first, as the callbacks cast info->dest back to SaverDestination.
    jpeg_destination_mgr pub;
    CImageSaver *saver;
    JOCTET *buffer;
};

// Called by jpeg_start_compress. The image pool is long-lived enough for the buffer, because
// jpeg_finish_compress calls termDestination before it releases that pool.
void initDestination(j_compress_ptr info)
{
    auto *destination = reinterpret_cast<SaverDestination *>(info->dest);
    destination->buffer = static_cast<JOCTET *>(
        (*info->mem->alloc_small)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE, streamBlock));
    destination->pub.next_output_byte = destination->buffer;
    destination->pub.free_in_buffer = streamBlock;
}

// libjpeg calls this when the buffer is full and expects the whole block to be written, whatever
// free_in_buffer says at that moment. A short write jumps back and ends the encoding.
boolean emptyOutputBuffer(j_compress_ptr info)
{
    auto *destination = reinterpret_cast<SaverDestination *>(info->dest);
    if (destination->saver->Write(destination->buffer, streamBlock) != streamBlock)
        ERREXIT(info, JERR_FILE_WRITE);
    destination->pub.next_output_byte = destination->buffer;
    destination->pub.free_in_buffer = streamBlock;
    return TRUE;
}

// Writes the partly filled last block: with 4000 bytes still free, 96 are written. It runs only
// from jpeg_finish_compress, not after an error, and blocks already handed to the saver are not
// taken back.
void termDestination(j_compress_ptr info)
{
    auto *destination = reinterpret_cast<SaverDestination *>(info->dest);
    const int n = streamBlock - int(destination->pub.free_in_buffer);
    if (n > 0 && destination->saver->Write(destination->buffer, n) != n)
        ERREXIT(info, JERR_FILE_WRITE);
}

void useSaverDestination(j_compress_ptr info, CImageSaver &saver)
{
    auto *destination = static_cast<SaverDestination *>(
        (*info->mem->alloc_small)(reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, sizeof(SaverDestination)));
    destination->saver = &saver;
    destination->buffer = nullptr;
    destination->pub.init_destination = initDestination;
    destination->pub.empty_output_buffer = emptyOutputBuffer;
    destination->pub.term_destination = termDestination;
    info->dest = &destination->pub;
}

// ---------------------------------------------------------------------------
// Bitmap rows to RGB

void putLe32(unsigned char *p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t getLe32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void paletteToRgb(const unsigned char *palette, int index, unsigned char *rgb)
{
    const unsigned char *entry = palette + 4 * index;
    rgb[0] = entry[2];
    rgb[1] = entry[1];
    rgb[2] = entry[0];
}

// Pixels are packed from the high bits down: at 1 bit, x = 10 is bit 5 of byte 1; at 4 bits, x = 5
// is the low half of byte 2. Palette entries and 24 or 32-bit pixels hold blue first, so both are
// reversed.
void rowToRgb(const CDib &bitmap, int y, unsigned char *rgb)
{
    const unsigned char *row = bitmap.Row(y);
    const unsigned char *palette = bitmap.Palette();
    for (int x = 0; x < bitmap.Width(); ++x, rgb += 3) {
        switch (bitmap.BitsPerPixel()) {
        case 1: paletteToRgb(palette, (row[x >> 3] >> (7 - (x & 7))) & 1, rgb); break;
        case 4: paletteToRgb(palette, (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4, rgb); break;
        case 8: paletteToRgb(palette, row[x], rgb); break;
        case 16: {
            const unsigned value = unsigned(row[2 * x]) | unsigned(row[2 * x + 1]) << 8;
            // Stretches 5 or 6 bits to the full byte range, so that the largest value, 31 or 63,
            // becomes exactly 255; 16 of 31 becomes 131.
            rgb[0] = static_cast<unsigned char>(((value >> 11) & 31) * 255 / 31);
            rgb[1] = static_cast<unsigned char>(((value >> 5) & 63) * 255 / 63);
            rgb[2] = static_cast<unsigned char>((value & 31) * 255 / 31);
            break;
        }
        default: { // 24 and 32 bits: blue, green, red (, unused)
            const unsigned char *pixel = row + x * (bitmap.BitsPerPixel() / 8);
            rgb[0] = pixel[2];
            rgb[1] = pixel[1];
            rgb[2] = pixel[0];
            break;
        }
        }
    }
}

// Create accepts only these depths, which is why the default case of rowToRgb can count on 3 or 4
// bytes per pixel.
bool isEncodableDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

// ---------------------------------------------------------------------------
// CDib

bool CDib::Create(int width, int height, int bitsPerPixel)
{
    // Emptied before the checks, so a refused size leaves a null bitmap; Create(0, 0, 0) therefore
    // serves as a way to clear one.
    m_bytes.SetSize(0);
    m_width = m_height = m_bits = 0;
    if (width <= 0 || height <= 0 || !isEncodableDepth(bitsPerPixel))
        return false;
    // Worked out in 64 bits so that a huge claimed size reaches the limit check without
    // overflowing. For 875 x 875 at 8 bits the stride is 876, the palette 1024 bytes and the total
    // 40 + 1024 + 766500 = 767564.
    const std::int64_t stride = ((std::int64_t(width) * bitsPerPixel + 31) / 32) * 4;
    const std::int64_t paletteBytes = bitsPerPixel <= 8 ? 4LL << bitsPerPixel : 0;
    const std::int64_t total = 40 + paletteBytes + stride * height;
    if (total > maximumBitmapBytes || !m_bytes.SetSize(int(total)))
        return false;
    m_width = width;
    m_height = height;
    m_bits = bitsPerPixel;
    unsigned char *header = m_bytes.GetData();
    std::memset(header, 0, size_t(total));
    putLe32(header, 40);
    putLe32(header + 4, std::uint32_t(width));
    putLe32(header + 8, std::uint32_t(height)); // positive: bottom-up rows
    header[12] = 1; // planes
    header[14] = static_cast<unsigned char>(bitsPerPixel);
    putLe32(header + 20, std::uint32_t(stride * height));
    const int entries = PaletteSize();
    for (int i = 0; i < entries; ++i) {
        // Spreads the greys evenly from black to white: 0 and 255 at 1 bit, steps of 17 at 4 bits.
        // Only three bytes are set, so the fourth keeps its zero.
        const auto grey = static_cast<unsigned char>(i * 255 / (entries - 1));
        std::memset(Palette() + 4 * i, grey, 3);
    }
    return true;
}

// Above 8 bits there are no entries, and this address is already that of the pixel data.
unsigned char *CDib::Palette() const
{
    return m_bytes.GetData() + 40;
}

// Row 0, the top of the picture, is the last one in memory. The caller must keep y within
// 0..height - 1, as it is not checked.
unsigned char *CDib::Row(int y) const
{
    return m_bytes.GetData() + 40 + 4 * PaletteSize() + std::int64_t(Stride()) * (m_height - 1 - y);
}

void CDib::SetResolution(int xPerMetre, int yPerMetre)
{
    if (IsNull())
        return;
    putLe32(m_bytes.GetData() + 24, std::uint32_t(xPerMetre));
    putLe32(m_bytes.GetData() + 28, std::uint32_t(yPerMetre));
}

int CDib::XPixelsPerMetre() const
{
    return IsNull() ? 0 : int(getLe32(m_bytes.GetData() + 24));
}

int CDib::YPixelsPerMetre() const
{
    return IsNull() ? 0 : int(getLe32(m_bytes.GetData() + 28));
}

// ---------------------------------------------------------------------------
// Codec

namespace {

// The steps after the jump point live in functions of their own, so that a
// jump back discards their frames and no local is read after it.

ImageHeader readHeader(jpeg_decompress_struct &info, CImageLoader &loader)
{
    jpeg_create_decompress(&info);
    useLoaderSource(&info, loader);
    // TRUE demands an actual picture: a stream holding only tables is an error and jumps back.
    jpeg_read_header(&info, TRUE);
    ImageHeader header;
    header.width = int(info.image_width);
    header.height = int(info.image_height);
    header.bitsPerPixel = info.num_components == 1 ? 8 : 24;
    // A zero density would give zero dots per inch; such a file keeps 96.
    if (info.X_density > 0 && info.Y_density > 0) {
        // Unit 1 is dots per inch, unit 2 dots per centimetre, where 118 gives 299 after
        // truncation. Any other unit states only the pixel's aspect ratio, so the default of 96
        // stays.
        if (info.density_unit == 1) {
            header.dpiX = info.X_density;
            header.dpiY = info.Y_density;
        } else if (info.density_unit == 2) {
            header.dpiX = int(info.X_density * 2.54);
            header.dpiY = int(info.Y_density * 2.54);
        }
    }
    header.valid = header.width > 0 && header.height > 0;
    return header;
}

bool decodeScaled(jpeg_decompress_struct &info, CImageLoader &loader, int targetWidth, int targetHeight,
                  int percent, CDib &bitmap)
{
    jpeg_create_decompress(&info);
    useLoaderSource(&info, loader);
    jpeg_read_header(&info, TRUE);
    // Any percentage outside 1..99 leaves the target as it is; 50 turns 800 into 400.
    if (percent >= 1 && percent <= 99) {
        targetWidth = targetWidth * percent / 100;
        targetHeight = targetHeight * percent / 100;
    }
    const double widthFactor = double(targetWidth) / info.image_width;
    const double heightFactor = double(targetHeight) / info.image_height;
    // Taking the larger factor keeps the other side from falling short: 1000 x 500 towards 400 x
    // 400 uses 0.8, not 0.4, and so scales by 7/8.
    info.scale_num = unsigned(JpegScaleNumerator(widthFactor > heightFactor ? widthFactor : heightFactor));
    info.scale_denom = 8;
    const bool grey = info.num_components == 1;
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // libjpeg rounds the scaled size up, 1001 at 7/8 giving 876, so the bitmap must take its size
    // from here and not from the target.
    jpeg_calc_output_dimensions(&info);
    if (!bitmap.Create(int(info.output_width), int(info.output_height), grey ? 8 : 24))
        return false;
    jpeg_start_decompress(&info);
    // Once a truncated file's data has run out the rest of the picture has
    // no content: stop there instead of decoding a damaged header's claimed
    // size block by block (the remaining rows stay black).
    const auto *source = reinterpret_cast<const LoaderSource *>(info.src);
    // Each row is decoded directly into the bitmap, whose padded stride always has room for it.
    while (info.output_scanline < info.output_height && !source->exhausted) {
        JSAMPROW row = bitmap.Row(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
        if (!grey) {
            for (int x = 0; x < bitmap.Width(); ++x)
                std::swap(row[3 * x], row[3 * x + 2]); // RGB to the bitmap's BGR
        }
    }
    // jpeg_finish_decompress raises an error if rows are still unread, so an early stop needs the
    // abort. The result still counts as decoded.
    if (info.output_scanline < info.output_height)
        jpeg_abort_decompress(&info);
    else
        jpeg_finish_decompress(&info);
    return true;
}

void encode(jpeg_compress_struct &info, const CDib &bitmap, CImageSaver &saver, int quality)
{
    jpeg_create_compress(&info);
    useSaverDestination(&info, saver);
    info.image_width = JDIMENSION(bitmap.Width());
    info.image_height = JDIMENSION(bitmap.Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Depends on the colour space set above, and overwrites quality and density, so both must be
    // set after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (bitmap.XPixelsPerMetre() > 0 && bitmap.YPixelsPerMetre() > 0) {
        // Converts pixels per metre to dots per inch in whole numbers: 11812 * 254 / 10000 gives
        // 300. Without a resolution the libjpeg defaults stay.
        info.density_unit = 1;
        info.X_density = UINT16(std::int64_t(bitmap.XPixelsPerMetre()) * 254 / 10000);
        info.Y_density = UINT16(std::int64_t(bitmap.YPixelsPerMetre()) * 254 / 10000);
    }
    jpeg_start_compress(&info, TRUE);
    // The row buffer belongs to libjpeg's pool, so an error jump out of the loop does not leak it.
    JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                 JDIMENSION(bitmap.Width() * 3), 1);
    while (info.next_scanline < info.image_height) {
        rowToRgb(bitmap, int(info.next_scanline), rows[0]);
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Flushes the last block through termDestination, so a failed write can still jump back from
    // here.
    jpeg_finish_compress(&info);
}

} // namespace

ImageHeader ReadJpegInfo(CImageLoader &loader)
{
    jpeg_decompress_struct info;
    ErrorManager error;
    useErrorManager(reinterpret_cast<jpeg_common_struct *>(&info), error);
    // Fails before any codec object exists, so there is nothing to destroy on this path.
    if (loader.SeekFromStart(0) < 0)
        return ImageHeader();
    // Returns 0 when the jump point is set and 1 when jumpBack lands here. Destroying also works
    // if creation itself failed, since libjpeg clears its memory manager pointer first.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return ImageHeader();
    }
    const ImageHeader header = readHeader(info, loader);
    jpeg_destroy_decompress(&info);
    return header;
}

int JpegScaleNumerator(double factor)
{
    // A zero factor, as from a target of 0 x 0, means full size instead of the smallest scale.
    if (factor == 0.0)
        return 8;
    if (factor <= 1.0 && factor >= 0.875)
        return 8;
    if (factor < 0.875) {
        // Always the next eighth above the factor: 0.8 / 0.125 = 6.4 gives 7, and exactly 0.5
        // gives 5, not 4. The result is thus never smaller than asked for.
        const int m = int(factor / 0.125) + 1; // E < m/8
        return m < 1 ? 1 : m;
    }
    // Enlarging follows the same rule: 1.5 gives 4 + 9 = 13. The cap of 16 limits it to twice the
    // size.
    const int m = int((factor - 1.0) / 0.125) + 9; // E in (1, 1.875): 9..15
    return m > 16 ? 16 : m;
}

bool DecodeJpegScaled(CImageLoader &loader, int targetWidth, int targetHeight, int percent, CDib &bitmap)
{
    jpeg_decompress_struct info;
    ErrorManager error;
    useErrorManager(reinterpret_cast<jpeg_common_struct *>(&info), error);
    // Cleared first, so that no failure leaves the caller with the previous picture.
    bitmap.Create(0, 0, 0);
    if (loader.SeekFromStart(0) < 0)
        return false;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        // Some rows may already be filled when the error strikes; a half-decoded bitmap is not
        // handed out. The bitmap is the caller's, so the jump skips no destructor of it.
        bitmap.Create(0, 0, 0);
        return false;
    }
    const bool decoded = decodeScaled(info, loader, targetWidth, targetHeight, percent, bitmap);
    jpeg_destroy_decompress(&info);
    return decoded;
}

bool EncodeJpeg(const CDib &bitmap, CImageSaver &saver, int quality)
{
    // A null bitmap is refused before anything reaches the saver.
    if (bitmap.IsNull())
        return false;
    jpeg_compress_struct info;
    ErrorManager error;
    useErrorManager(reinterpret_cast<jpeg_common_struct *>(&info), error);
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    // The quality is passed on unchecked; libjpeg itself limits it to 1..100.
    encode(info, bitmap, saver, quality);
    jpeg_destroy_compress(&info);
    return true;
}
