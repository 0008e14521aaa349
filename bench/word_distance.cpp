// Word-level Levenshtein distance between two files holding one word per
// line, for the text-quality bench (bench/harness/words.py). Quadratic time,
// linear memory: one row of the distance table at a time.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Gives each distinct word a number, so that comparing two words later is one integer comparison.
// Both files must be read with the same map, or equal words would get different numbers. A file
// that cannot be opened gives an empty list.
std::vector<std::uint32_t> readWords(const char *path, std::unordered_map<std::string, std::uint32_t> &ids)
{
    std::vector<std::uint32_t> words;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        // The size is taken before the insertion, so new words are numbered 0, 1, 2 and so on; a
        // repeated word keeps its first number.
        const auto inserted = ids.emplace(line, static_cast<std::uint32_t>(ids.size()));
        words.push_back(inserted.first->second);
    }
    return words;
}

std::uint32_t levenshtein(const std::vector<std::uint32_t> &a, const std::vector<std::uint32_t> &b)
{
    std::vector<std::uint32_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = static_cast<std::uint32_t>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous row's value at j - 1, which the single row has already overwritten by
        // the time column j needs it.
        std::uint32_t diagonal = row[0];
        row[0] = static_cast<std::uint32_t>(i);
        const std::uint32_t word = a[i - 1];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::uint32_t above = row[j];
            // The cheapest of dropping a word of a, inserting one of b, or pairing the two. For a
            // = {0, 1} and b = {0, 2} the row goes 0 1 2, then 1 0 1, then 2 1 1: distance 1.
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (word != b[j - 1] ? 1u : 0u)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WORDS_A WORDS_B\n", argv[0]);
        return 1;
    }
    std::unordered_map<std::string, std::uint32_t> ids;
    const auto a = readWords(argv[1], ids);
    const auto b = readWords(argv[2], ids);
    std::printf("%u %zu %zu\n", levenshtein(a, b), a.size(), b.size());
    return 0;
}
