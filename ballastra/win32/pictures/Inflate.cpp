/*
 * Unpacks a zlib stream into a buffer of a size known beforehand, and throws on data that breaks
 * the format. InflateZlib checks the header, then handles block after block until one is marked
 * last, and finally compares size and checksum. Stored blocks are copied as bytes; the other two
 * kinds build or reuse a pair of Huffman codes and share the loop in Compressed. One BitReader
 * runs through all blocks, so reads must happen in exactly the stream's order. Matches copy from
 * the output itself, which therefore stays whole across blocks.
 */
#include "ballastra/win32/pictures/Inflate.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace win32 {

namespace {

[[noreturn]] void Damaged()
{
    throw std::runtime_error("damaged picture data");
}

// The stream's bits, least significant first within each byte, as deflate packs them.
class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> bytes)
        : bytes_(bytes)
    {}

    // The next n bits (n <= 32) without consuming them; past the end they read as 0.
    std::uint32_t Peek(int n)
    {
        // At most 39 bits are ever buffered, well within 64. next_ also counts the zero bytes made
        // up past the end, which lets Drop notice when they are really used.
        while (count_ < n) {
            const std::uint64_t byte = next_ < bytes_.size() ? bytes_[next_] : 0;
            ++next_;
            buffer_ |= byte << count_;
            count_ += 8;
        }
        return static_cast<std::uint32_t>(buffer_ & ((std::uint64_t{1} << n) - 1));
    }

    void Drop(int n)
    {
        buffer_ >>= n;
        count_ -= n;
        // Peeking past the end is allowed, since a decoder looks ahead further than the last code
        // needs. With one byte of data, Peek(10) loads two; dropping 7 bits passes, dropping 9
        // more reaches into the made-up byte and fails.
        if (next_ > bytes_.size() && Consumed() > bytes_.size())
            Damaged();  // cut short
    }

    std::uint32_t Bits(int n)
    {
        const std::uint32_t value = Peek(n);
        Drop(n);
        return value;
    }

    // Skips to the next byte boundary.
    void Align() { Drop(count_ % 8); }

    // Skips n whole bytes after Align().
    void SkipBytes(std::size_t n)
    {
        // Consumed() is exact only on a byte boundary, hence the Align() before. With next_ at 6
        // and 16 bits buffered, 4 bytes are consumed, so skipping 10 continues at 14.
        next_ = Consumed() + n;
        buffer_ = 0;
        count_ = 0;
        if (next_ > bytes_.size())
            Damaged();
    }

    // Bytes wholly read so far.
    std::size_t Consumed() const { return next_ - static_cast<std::size_t>(count_ / 8); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
    std::uint64_t buffer_ = 0;
    int count_ = 0;
};

constexpr int kMaxBits = 15;
constexpr int kFastBits = 10;

// A canonical Huffman code: a table for codes up to kFastBits long, and the counts per length for the rest.
class Huffman {
public:
    // `lengths` gives each symbol's code length, 0 for symbols that do not occur.
    explicit Huffman(std::span<const std::uint8_t> lengths)
    {
        for (std::uint8_t length : lengths)
            ++counts_[length];
        // Symbols of length 0 have no code and must not take part in the sums below.
        counts_[0] = 0;
        int left = 1;
        for (int length = 1; length <= kMaxBits; ++length) {
            // left is the number of codes still free at this length. Two codes of length 1 leave
            // 0, so one more of length 2 gives -1. Free codes left at the end are accepted here;
            // Decode fails if the stream uses one.
            left = left * 2 - counts_[length];
            if (left < 0)
                Damaged();  // more codes than the lengths allow
        }
        // offsets tells where the symbols of each length start in symbols_. The lengths 2, 1, 3, 3
        // for symbols 0 to 3 give the order 1, 0, 2, 3 and the codes 10, 0, 110 and 111.
        std::array<int, kMaxBits + 2> offsets{};
        for (int length = 1; length <= kMaxBits; ++length)
            offsets[length + 1] = offsets[length] + counts_[length];
        symbols_.assign(lengths.size(), 0);
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol)
            if (lengths[symbol] != 0)
                symbols_[offsets[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);

        // Codes are handed out in order of length, then symbol; in the stream their bits come reversed.
        fast_.fill(0);
        int code = 0;
        std::size_t index = 0;
        for (int length = 1; length <= kMaxBits; ++length) {
            for (int i = 0; i < counts_[length]; ++i, ++code, ++index) {
                if (length > kFastBits)
                    continue;
                int reversed = 0;
                for (int bit = 0; bit < length; ++bit)
                    reversed |= ((code >> bit) & 1) << (length - 1 - bit);
                // The bits above a short code belong to whatever follows, so all their values get
                // the same entry: 110 reversed is 3 and fills 3, 11, 19 and so on in steps of 8.
                for (int fill = reversed; fill < (1 << kFastBits); fill += 1 << length)
                    fast_[fill] = static_cast<std::uint32_t>(symbols_[index]) << 4 | static_cast<std::uint32_t>(length);
            }
            code <<= 1;
        }
    }

    int Decode(BitReader& in) const
    {
        const std::uint32_t entry = fast_[in.Peek(kFastBits)];
        // The length part of a filled entry is at least 1, so even symbol 0 differs from an empty
        // entry.
        if (entry != 0) {
            in.Drop(static_cast<int>(entry & 15));
            return static_cast<int>(entry >> 4);
        }
        // A longer code: walk it bit by bit.
        const std::uint32_t bits = in.Peek(kMaxBits);
        int code = 0;
        int first = 0;
        int index = 0;
        // first is the lowest code of this length and index the place of its symbol. With the
        // example codes, the bits 1, 1, 0 fail at lengths 1 and 2, then reach code 6 with first 6
        // and index 2, which is symbol 2.
        for (int length = 1; length <= kMaxBits; ++length) {
            code |= static_cast<int>((bits >> (length - 1)) & 1);
            const int count = counts_[length];
            if (code - first < count) {
                in.Drop(length);
                return symbols_[static_cast<std::size_t>(index + code - first)];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        // No code matches these bits, which can happen when the lengths left codes unused.
        Damaged();
    }

private:
    std::array<int, kMaxBits + 1> counts_{};
    std::vector<std::uint16_t> symbols_;
    std::array<std::uint32_t, 1 << kFastBits> fast_{};  // symbol << 4 | length, 0 where no short code fits
};

// Base value and number of extra bits by code: length symbol 265 has index 8, base 11 and 1 extra
// bit, so it means 11 or 12.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                         33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                         1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void Stored(BitReader& in, std::span<const std::uint8_t> stream, std::vector<std::uint8_t>& out)
{
    in.Align();
    const std::uint32_t length = in.Bits(16);
    // The length is followed by its complement, as a check.
    if ((in.Bits(16) ^ 0xFFFF) != length)
        Damaged();
    // The bytes are taken straight from `stream`, so it must be the same span the reader was built
    // on; SkipBytes then moves the reader past them.
    const std::size_t start = in.Consumed();
    if (start + length > stream.size())
        Damaged();
    out.insert(out.end(), stream.begin() + static_cast<std::ptrdiff_t>(start),
               stream.begin() + static_cast<std::ptrdiff_t>(start + length));
    in.SkipBytes(length);
}

void Compressed(BitReader& in, const Huffman& literals, const Huffman& distances, std::vector<std::uint8_t>& out,
                std::size_t size)
{
    for (;;) {
        const int symbol = literals.Decode(in);
        if (symbol < 256) {
            out.push_back(static_cast<std::uint8_t>(symbol));
        } else if (symbol == 256) {
            return;
        } else {
            const std::size_t lengthCode = static_cast<std::size_t>(symbol - 257);
            if (lengthCode >= kLengthBase.size())
                Damaged();
            const std::size_t length = kLengthBase[lengthCode] + in.Bits(kLengthExtra[lengthCode]);
            const std::size_t distanceCode = static_cast<std::size_t>(distances.Decode(in));
            if (distanceCode >= kDistanceBase.size())
                Damaged();
            const std::size_t distance = kDistanceBase[distanceCode] + in.Bits(kDistanceExtra[distanceCode]);
            // A match may not reach back before the first output byte. The distance is at least 1,
            // so an empty output fails here too.
            if (distance > out.size())
                Damaged();
            // Copied one byte at a time because a match may overlap its own output: after "ab",
            // distance 2 and length 5 append "ababa".
            for (std::size_t i = 0; i < length; ++i) {
                const std::uint8_t byte = out[out.size() - distance];
                out.push_back(byte);
            }
        }
        // Checked after each symbol, so damaged data overshoots the size by no more than one
        // match, 258 bytes.
        if (out.size() > size)
            Damaged();
    }
}

void FixedBlock(BitReader& in, std::vector<std::uint8_t>& out, std::size_t size)
{
    // The fixed codes are the same for all streams, so they are built once, on first use.
    static const Huffman literals = [] {
        std::array<std::uint8_t, 288> lengths{};
        for (std::size_t i = 0; i < lengths.size(); ++i)
            lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        return Huffman(lengths);
    }();
    static const Huffman distances = [] {
        // Five bits allow 32 codes but 30 are given out; Decode rejects the other two.
        std::array<std::uint8_t, 30> lengths{};
        lengths.fill(5);
        return Huffman(lengths);
    }();
    Compressed(in, literals, distances, out, size);
}

void DynamicBlock(BitReader& in, std::vector<std::uint8_t>& out, std::size_t size)
{
    const std::size_t literalCount = in.Bits(5) + 257;
    const std::size_t distanceCount = in.Bits(5) + 1;
    const std::size_t codeLengthCount = in.Bits(4) + 4;
    if (literalCount > 286 || distanceCount > 30)
        Damaged();
    static constexpr std::array<std::uint8_t, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                            11, 4,  12, 3, 13, 2, 14, 1, 15};
    // The lengths arrive in the order of kOrder, and those not sent stay 0.
    std::array<std::uint8_t, 19> codeLengths{};
    for (std::size_t i = 0; i < codeLengthCount; ++i)
        codeLengths[kOrder[i]] = static_cast<std::uint8_t>(in.Bits(3));
    const Huffman lengthCode(codeLengths);

    std::vector<std::uint8_t> lengths;
    // The lengths of both codes form one sequence, so a repeat may run from the literals into the
    // distances.
    while (lengths.size() < literalCount + distanceCount) {
        const int symbol = lengthCode.Decode(in);
        if (symbol < 16) {
            lengths.push_back(static_cast<std::uint8_t>(symbol));
            continue;
        }
        std::uint8_t repeated = 0;
        std::size_t times = 0;
        // 16 repeats the previous length 3 to 6 times, 17 writes 3 to 10 zeros and 18 writes 11 to
        // 138.
        if (symbol == 16) {
            if (lengths.empty())
                Damaged();
            repeated = lengths.back();
            times = 3 + in.Bits(2);
        } else if (symbol == 17) {
            times = 3 + in.Bits(3);
        } else {
            times = 11 + in.Bits(7);
        }
        if (lengths.size() + times > literalCount + distanceCount)
            Damaged();
        lengths.insert(lengths.end(), times, repeated);
    }
    if (lengths[256] == 0)
        Damaged();  // no end of block
    const std::span<const std::uint8_t> all(lengths);
    Compressed(in, Huffman(all.first(literalCount)), Huffman(all.subspan(literalCount)), out, size);
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes)
{
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        // 5552 bytes at most between reductions keep the sums within 32 bits.
        const std::size_t end = std::min(bytes.size(), i + 5552);
        for (; i < end; ++i) {
            a += bytes[i];
            b += a;
        }
        a %= 65521;
        b %= 65521;
    }
    // The bytes 1 and 2 bring a to 4 and b to 6, giving 0x00060004.
    return b << 16 | a;
}

}  // namespace

std::vector<std::uint8_t> InflateZlib(std::span<const std::uint8_t> stream, std::size_t size)
{
    // Two header bytes and four of checksum are the least a stream can have.
    if (stream.size() < 6)
        Damaged();
    const unsigned method = stream[0];
    const unsigned flags = stream[1];
    // Requires the deflate method, a window of at most 32 KB, a header divisible by 31 and no
    // preset dictionary. 0x78 0x9C passes: 120 * 256 + 156 is 30876, or 31 * 996.
    if ((method & 0x0F) != 8 || (method >> 4) > 7 || (method * 256 + flags) % 31 != 0 || (flags & 0x20) != 0)
        Damaged();

    const std::span<const std::uint8_t> deflate = stream.subspan(2);
    BitReader in(deflate);
    std::vector<std::uint8_t> out;
    out.reserve(size);
    bool last = false;
    while (!last) {
        last = in.Bits(1) != 0;
        switch (in.Bits(2)) {
        case 0:
            Stored(in, deflate, out);
            break;
        case 1:
            FixedBlock(in, out, size);
            break;
        case 2:
            DynamicBlock(in, out, size);
            break;
        default:
            Damaged();
        }
        if (out.size() > size)
            Damaged();
    }
    // The checksum starts on the next whole byte. Consumed() leaves out bytes that were only
    // buffered by looking ahead, so `end` points at it.
    in.Align();
    const std::size_t end = in.Consumed();
    if (out.size() != size || end + 4 > deflate.size())
        Damaged();
    // Stored with the highest byte first, unlike the lengths in the deflate data.
    const std::uint32_t stored = std::uint32_t{deflate[end]} << 24 | std::uint32_t{deflate[end + 1]} << 16
                                 | std::uint32_t{deflate[end + 2]} << 8 | deflate[end + 3];
    if (stored != Adler32(out))
        Damaged();
    return out;
}

}  // namespace win32
