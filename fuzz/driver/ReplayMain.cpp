// The target without libFuzzer (the GCC sanitizer build): runs every input given (files or
// folders), then a fixed number of inputs mutated from them, the same for the same seed.
//   fuzz_NAME [-runs=N] [-seed=S] [-dict=FILE] PATH...
#include "fuzz/FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Xorshift generator: the same starting state always gives the same sequence. The state must not
// start at zero, since shifts and xors of zero stay zero and every draw would then be 0.
struct Rng {
    uint64_t s;
    uint64_t Next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    // Gives 0 to n - 1. With n == 0 it gives 0 without advancing the state, which also avoids a
    // division by zero.
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }
};

// A path that can't be opened gives an empty input rather than an error, and main still runs it.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// libFuzzer's dictionary format: one "token" per line, with \xNN and \" escapes.
std::vector<Bytes> ReadDictionary(const std::string& path) {
    std::vector<Bytes> tokens;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // The token lies between the first and last quote of the line, so a name in front, as in
        // kw="abc", is dropped. A line with a single quote has close == open and is skipped.
        const size_t open = line.find('"');
        const size_t close = line.rfind('"');
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open) continue;
        Bytes token;
        for (size_t i = open + 1; i < close; ++i) {
            if (line[i] == '\\' && i + 1 < close) {
                // Both hex digits must lie before the closing quote. In "\x41" the backslash is at
                // 1 and the close at 5, so 1 + 3 < 5 holds, 0x41 is pushed, and i moves to the
                // last digit for the loop to step past.
                if (line[i + 1] == 'x' && i + 3 < close) {
                    token.push_back(static_cast<uint8_t>(std::strtol(line.substr(i + 2, 2).c_str(), nullptr, 16)));
                    i += 3;
                } else {
                    token.push_back(static_cast<uint8_t>(line[++i]));
                }
            } else {
                token.push_back(static_cast<uint8_t>(line[i]));
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Applies one to four random edits to a copy of base. An edit that has nothing to work on, such as
// a flip in an empty input, still uses up its turn. Adding, removing or reordering draws from rng
// changes what a given seed produces.
Bytes Mutate(const Bytes& base, const std::vector<Bytes>& corpus, const std::vector<Bytes>& dict, Rng& rng) {
    Bytes b = base;
    const int edits = 1 + static_cast<int>(rng.Below(4));
    for (int e = 0; e < edits; ++e) {
        switch (rng.Below(7)) {
        case 0:  // flip a bit
            if (!b.empty()) b[rng.Below(b.size())] ^= static_cast<uint8_t>(1u << rng.Below(8));
            break;
        case 1:  // set a byte to a boundary value
            if (!b.empty()) {
                static const uint8_t kValues[] = {0, 1, 0x7f, 0x80, 0xff, '-', '9', ',', '\t', '\n', '"', '{'};
                b[rng.Below(b.size())] = kValues[rng.Below(sizeof kValues)];
            }
            break;
        case 2:  // erase a run
            if (!b.empty()) {
                const size_t at = rng.Below(b.size());
                // Since at < b.size(), at least one byte remains and the run can't pass the end:
                // with 10 bytes and at = 7, n is 1 to 3.
                const size_t n = 1 + rng.Below(std::min<size_t>(16, b.size() - at));
                b.erase(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
            }
            break;
        case 3:  // insert random bytes
        {
            // The + 1 allows an insert at the very end, and makes an empty input a valid base.
            const size_t at = rng.Below(b.size() + 1);
            const size_t n = 1 + rng.Below(8);
            Bytes add(n);
            for (uint8_t& x : add) x = static_cast<uint8_t>(rng.Next());
            b.insert(b.begin() + static_cast<long>(at), add.begin(), add.end());
            break;
        }
        case 4:  // duplicate a run
            if (!b.empty()) {
                const size_t at = rng.Below(b.size());
                const size_t n = 1 + rng.Below(std::min<size_t>(64, b.size() - at));
                // The run is copied out first because a vector can't insert a range of its own
                // elements.
                const Bytes run(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
                b.insert(b.begin() + static_cast<long>(rng.Below(b.size() + 1)), run.begin(), run.end());
            }
            break;
        case 5:  // splice with another input
            if (!corpus.empty()) {
                const Bytes& other = corpus[rng.Below(corpus.size())];
                // Keeps a prefix of this input, possibly empty or whole, and appends a suffix of
                // the other one.
                b.resize(rng.Below(b.size() + 1));
                const size_t from = rng.Below(other.size() + 1);
                b.insert(b.end(), other.begin() + static_cast<long>(from), other.end());
            }
            break;
        default:  // a dictionary token
            if (!dict.empty()) {
                const Bytes& token = dict[rng.Below(dict.size())];
                b.insert(b.begin() + static_cast<long>(rng.Below(b.size() + 1)), token.begin(), token.end());
            }
            break;
        }
    }
    // Splices and duplicated runs can grow the input, so the result is cut to 1 MiB after the last
    // edit.
    if (b.size() > (1u << 20)) b.resize(1u << 20);
    return b;
}

} // namespace

int main(int argc, char** argv) {
    if (orv3fuzz::Registry().empty()) {
        std::fprintf(stderr, "no fuzz target linked\n");
        return 2;
    }
    const orv3fuzz::TargetInfo& target = orv3fuzz::Registry().front();
    orv3fuzz::SetCurrent(target.name);
    long runs = 0;
    uint64_t seed = 1;
    std::vector<Bytes> dict;
    std::vector<Bytes> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // rfind with position 0 tests only the start of the argument, so it acts as a prefix
        // check. The 6 below is the length of each of the three option names.
        if (arg.rfind("-runs=", 0) == 0) {
            runs = std::strtol(arg.c_str() + 6, nullptr, 10);
        } else if (arg.rfind("-seed=", 0) == 0) {
            seed = std::strtoull(arg.c_str() + 6, nullptr, 10);
        } else if (arg.rfind("-dict=", 0) == 0) {
            dict = ReadDictionary(arg.substr(6));
        } else if (arg.rfind("-", 0) == 0) {
            continue;  // libFuzzer flags this driver does not know
        } else if (std::filesystem::is_directory(arg)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
            // Directory iteration has no fixed order. Sorting keeps each file at the same corpus
            // index, which the seeded picks below depend on.
            std::sort(files.begin(), files.end());
            for (const auto& f : files) corpus.push_back(ReadFile(f));
        } else {
            corpus.push_back(ReadFile(arg));
        }
    }
    for (const Bytes& input : corpus) target.run(input.data(), input.size());
    // The multiplication wraps modulo 2^64 and spreads nearby seeds apart; the + 1 gives seed 0
    // the state 1 instead of a stuck zero.
    Rng rng{seed * 0x9E3779B97F4A7C15ull + 1};
    const Bytes empty;
    for (long r = 0; r < runs; ++r) {
        // Without a corpus the mutations start from an empty input, which only the inserting edits
        // can grow.
        const Bytes& base = corpus.empty() ? empty : corpus[rng.Below(corpus.size())];
        const Bytes input = Mutate(base, corpus, dict, rng);
        target.run(input.data(), input.size());
    }
    std::printf("%s: %zu inputs, %ld mutated runs\n", target.name, corpus.size(), runs);
    return 0;
}
