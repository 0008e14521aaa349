/*
 * Pins down how a page selection string such as "1,3,7-10" becomes a sorted list of distinct page
 * numbers. One group of tests drives a Converter object through pagesOf, which passes a file
 * record with the page count; the others call the static selectPages and isPageSelection directly.
 * Well-formedness is judged without a page count, while a selection also has to fit the document
 * before it yields pages.
 */
#include "Converter.h"

#include <gtest/gtest.h>

namespace {

QList<int> pagesOf(const char *selection, int pageCount)
{
    // The braces keep this an object definition; with QString() it would declare a function.
    Converter converter(QString{});
    ConvFileInfo file = makeConvFileInfo();
    file.pageCount = pageCount;
    setField(file.pageRange, QByteArray(selection));
    const int count = converter.parsePageList(file);
    EXPECT_EQ(count, converter.selectedPages().size());
    return converter.selectedPages();
}

QList<int> range(int first, int last)
{
    QList<int> pages;
    for (int page = first; page <= last; ++page)
        pages.append(page);
    return pages;
}

} // namespace

TEST(PageList, SelectionsOfATwentyPageDocument)
{
    // Both "12-" and "-15" run up to page 20, so "-15" gives 15 to 20, not 1 to 15. A reversed
    // range such as "8-4" is turned round.
    const struct {
        const char *selection;
        QList<int> pages;
    } cases[] = {
        {"All", range(1, 20)},
        {"1,3,5,7-10", {1, 3, 5, 7, 8, 9, 10}},
        {"12-", range(12, 20)},
        {"-15", range(15, 20)},
        {"8-4", range(4, 8)},
        {"3,3", {3}},
        {"10-12,11,1", {1, 10, 11, 12}},
        {"20", {20}},
        {"All,5", range(1, 20)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pagesOf(c.selection, 20), c.pages) << c.selection;
}

TEST(PageList, RejectedSelections)
{
    // One bad part empties the whole result, so "5-25" is not clipped to 20. 4294967297 is 2^32 +
    // 1 and would pass as page 1 if cut to 32 bits.
    for (const char *selection : {"0", "21", "1,,2", "", ",1", "1,", "all", "5-25", "abc", "-0", "4294967297",
                                  "2147483648", "1-4294967297", "99999999999999999999"})
        EXPECT_TRUE(pagesOf(selection, 20).isEmpty()) << '"' << selection << '"';
}

TEST(PageList, NothingIsSelectableWithoutPages)
{
    EXPECT_TRUE(pagesOf("All", 0).isEmpty());
    EXPECT_TRUE(pagesOf("1", -1).isEmpty());
}

// A damaged file may claim billions of pages: selecting from such a count
// costs what the selection holds, not what the file claims.
TEST(PageList, HugePageCountsCostOnlyTheSelection)
{
    EXPECT_EQ(Converter::selectPages("1,5,2000000000", 2000000000), (std::vector<int>{1, 5, 2000000000}));
    EXPECT_EQ(Converter::selectPages("1999999998-", 1999999999), (std::vector<int>{1999999998, 1999999999}));
    // Overlapping ranges in any order merge without repeats.
    std::vector<int> expected;
    // The parts cover 1 to 300000 between them: 1-250000 and 200000-300000 overlap, and the rest
    // lie inside.
    for (int page = 1; page <= 300000; ++page)
        expected.push_back(page);
    EXPECT_EQ(Converter::selectPages("200000-300000,1-250000,100000-5,7", 1410065407), expected);
}

TEST(PageList, WellFormedSelectionsWhateverThePageCount)
{
    for (const char *selection : {"All", "1", "1,3,5,7-10", "12-", "-15", "8-4", "-", "2147483647"})
        EXPECT_TRUE(Converter::isPageSelection(selection)) << selection;
    for (const char *selection : {"", "0", "1,,2", "all", "abc", "1-2-3", "3a", "4294967297", "2147483648", "1 - 3",
                                  "-0", ",1"})
        EXPECT_FALSE(Converter::isPageSelection(selection)) << '"' << selection << '"';
}
