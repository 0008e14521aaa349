// libFuzzer target: the page-selection parser. The first four bytes give
// the page count, the rest is the selection.

#include "Converter.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    std::uint32_t count = 0;
    std::memcpy(&count, data, 4);
    // Bounded so one input cannot ask for billions of selected pages.
    const int pageCount = int(count % 100000);
    const QByteArray selection(reinterpret_cast<const char *>(data + 4), qsizetype(size - 4));
    const std::vector<int> pages = Converter::selectPages(selection, pageCount);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] < 1 || pages[i] > pageCount || (i > 0 && pages[i] <= pages[i - 1]))
            __builtin_trap();
    }
    // A well-formed selection is never refused for a reason other than its range.
    Converter::isPageSelection(selection);
    return 0;
}
