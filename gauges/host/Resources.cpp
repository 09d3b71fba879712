/*
 * Decodes raw resource bytes into plain structures that own their data. ReadDib takes a bitmap's
 * header, palette and, for uncompressed 8 bpp, its pixel rows. ReadVersion first has ReadBlock
 * turn the nested version blocks into a tree, then picks the fixed numbers, strings and
 * translations out of it by key.
 */
#include "gauges/host/Resources.h"

#include <climits>

#include "gauges/host/Bytes.h"

namespace gauge_host {

namespace {

uint32_t Align4(uint32_t offset)
{
    return (offset + 3) & ~3u;
}

// UTF-16 text of plain ASCII, as the modules' version strings are.
std::string Narrow(const uint8_t* text, uint32_t units)
{
    std::string out;
    for (uint32_t i = 0; i < units; ++i) {
        const uint16_t unit = Read<uint16_t>(text + 2 * i);
        if (unit == 0)
            break;
        out += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return out;
}

// One block of the version tree: length, value length, type, key, value, children.
struct Block {
    std::string key;
    // Points into the resource bytes, so a Block must not outlive them.
    const uint8_t* value;
    uint32_t valueLength;  // as stored: words for text values, bytes for binary ones
    std::vector<Block> children;
};

// Parses one block and, by recursion, its children. Offsets count from the block's own start, and
// the stored length covers the children too.
Block ReadBlock(const uint8_t* data, uint32_t size)
{
    if (size < 6)
        Fail("version block shorter than its header");
    const uint16_t length = Read<uint16_t>(data);
    const uint16_t value_length = Read<uint16_t>(data + 2);
    const uint16_t type = Read<uint16_t>(data + 4);
    if (length < 6 || length > size)
        Fail("version block runs past its parent");
    uint32_t offset = 6;
    uint32_t key_units = 0;
    while (offset + 2 * key_units + 2 <= length && Read<uint16_t>(data + offset + 2 * key_units) != 0)
        ++key_units;
    Block block{Narrow(data + offset, key_units), nullptr, value_length, {}};
    // The value starts at the next multiple of 4 after the key's NUL: for VS_VERSION_INFO, 15
    // units, 6 + 30 + 2 = 38 becomes 40.
    offset = Align4(offset + 2 * key_units + 2);
    // Type 1 marks text, whose length counts 16-bit units: 5 units take 10 bytes.
    const uint32_t value_bytes = type == 1 ? 2u * value_length : value_length;
    if (offset + value_bytes > length)
        Fail("version value runs past its block: " + block.key);
    block.value = data + offset;
    offset = Align4(offset + value_bytes);
    while (offset < length) {
        block.children.push_back(ReadBlock(data + offset, length - offset));
        // Steps by the child's stored length, which ReadBlock has checked to be at least 6, so the
        // loop always advances. A child at 92 of length 46 ends at 138, and the next starts at
        // 140.
        offset = Align4(offset + Read<uint16_t>(data + offset));
    }
    return block;
}

}  // namespace

Dib ReadDib(const uint8_t* data, uint32_t size)
{
    if (size < 40 || Read<uint32_t>(data) != 40)
        Fail("bitmap without a BITMAPINFOHEADER");
    Dib dib;
    dib.width = Read<int32_t>(data + 4);
    const int32_t stored_height = Read<int32_t>(data + 8);
    // INT32_MIN is refused because negating it below would overflow.
    if (dib.width <= 0 || stored_height == 0 || stored_height == INT32_MIN)
        Fail("bitmap of " + std::to_string(dib.width) + " x " + std::to_string(stored_height) + " pixels");
    dib.height = stored_height < 0 ? -stored_height : stored_height;
    dib.bitsPerPixel = Read<uint16_t>(data + 14);
    dib.compression = Read<uint32_t>(data + 16);
    uint32_t colours = Read<uint32_t>(data + 32);
    // A count of 0 stands for the full palette, such as 256 colours at 8 bpp.
    if (colours == 0 && dib.bitsPerPixel <= 8)
        colours = 1u << dib.bitsPerPixel;
    if (40 + 4 * colours > size)
        Fail("bitmap palette runs past the resource");
    for (uint32_t i = 0; i < colours; ++i) {
        const uint8_t* quad = data + 40 + 4 * i;  // blue, green, red, reserved
        dib.palette.push_back({quad[2], quad[1], quad[0]});
    }
    // Other formats keep their header fields and palette but have no rows, so Pixel throws for
    // them.
    if (dib.bitsPerPixel != 8 || dib.compression != 0)
        return dib;
    // Stored rows are padded to 4 bytes: a width of 5 gives a stride of 8. The padding is left out
    // of rows.
    const uint32_t stride = (static_cast<uint32_t>(dib.width) + 3) & ~3u;
    const uint32_t pixels = 40 + 4 * colours;
    if (pixels + uint64_t{stride} * dib.height > size)
        Fail("bitmap pixels run past the resource");
    for (int32_t y = 0; y < dib.height; ++y) {
        // A positive height means the bottom row is stored first: with height 3, y = 0 reads
        // stored row 2.
        const int32_t stored_row = stored_height < 0 ? y : dib.height - 1 - y;
        const uint8_t* row = data + pixels + stride * stored_row;
        dib.rows.emplace_back(row, row + dib.width);
    }
    return dib;
}

VersionInfo ReadVersion(const uint8_t* data, uint32_t size)
{
    const Block root = ReadBlock(data, size);
    if (root.key != "VS_VERSION_INFO" || root.valueLength < 52)
        Fail("version resource without VS_VERSION_INFO and its fixed part");
    VersionInfo info;
    info.signature = Read<uint32_t>(root.value);
    info.fileVersionMs = Read<uint32_t>(root.value + 8);
    info.fileVersionLs = Read<uint32_t>(root.value + 12);
    info.productVersionMs = Read<uint32_t>(root.value + 16);
    info.productVersionLs = Read<uint32_t>(root.value + 20);
    info.fileOs = Read<uint32_t>(root.value + 32);
    info.fileType = Read<uint32_t>(root.value + 36);
    for (const Block& child : root.children) {
        if (child.key == "StringFileInfo") {
            // Tables with the same key are merged, and a repeated string key keeps its last value.
            for (const Block& table : child.children)
                for (const Block& entry : table.children)
                    info.strings[table.key][entry.key] = Narrow(entry.value, entry.valueLength);
        } else if (child.key == "VarFileInfo") {
            // Each translation takes 4 bytes, so a value length of 8 gives two; a shorter
            // remainder is ignored.
            for (const Block& var : child.children)
                if (var.key == "Translation")
                    for (uint32_t i = 0; i + 4 <= var.valueLength; i += 4)
                        info.translations.push_back(Read<uint32_t>(var.value + i));
        }
    }
    return info;
}

}  // namespace gauge_host
