/*
 * Builds a runnable 32-bit image from a PE file during construction, then answers lookups on it.
 * Load checks the headers, makes one anonymous mapping and copies headers and sections into it;
 * relocations, imports, exports and resources are then handled in the mapped copy, in that order.
 * These later steps turn RVAs into pointers through At, which refuses ranges outside the image.
 * base_ is where this process reaches the bytes, loadAddress_ where the module's code expects
 * them, and the two may differ.
 */
#include "gauges/host/PeImage.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <strings.h>

#include "gauges/host/Bytes.h"

namespace gauge_host {

namespace {

// The whole file. A folder or a device is no module file, and reading one would fail obscurely or
// never end.
std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error)
        Fail("cannot read the file (" + error.message() + ")");
    if (std::filesystem::is_directory(status))
        Fail("a folder, not a module file");
    if (!std::filesystem::is_regular_file(status))
        Fail("not a regular file, so no module file");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail("cannot read the file");
    return {std::istreambuf_iterator<char>(in), {}};
}

constexpr uint16_t kI386 = 0x14C;
constexpr uint16_t kAmd64 = 0x8664;
constexpr uint32_t kPage = 0x1000;
// Far beyond any gauge module, and within what a 32-bit address space can hold beside its host.
constexpr uint32_t kLargestImage = 256u << 20;

constexpr uint32_t kOrdinalFlag = 0x80000000;
constexpr uint32_t kSubdirectoryFlag = 0x80000000;
constexpr uint32_t kNamedEntryFlag = 0x80000000;

}  // namespace

// In this process at the module's own base or elsewhere; or anywhere, for another address space.
struct PeImage::Mapping {
    // When true, loadAddress is ignored; when false, placement is ignored and the system picks
    // where the bytes lie.
    bool inProcess;
    Placement placement;
    uint32_t loadAddress;
};

PeImage::PeImage(const std::string& path, Placement placement, std::span<const ImportBinding> imports)
    : PeImage(path, Mapping{true, placement, 0}, imports)
{}

PeImage::PeImage(const std::string& path, uint32_t load_address, std::span<const ImportBinding> imports)
    : PeImage(path, Mapping{false, Placement::Relocated, load_address}, imports)
{}

PeImage::PeImage(const std::string& path, const Mapping& mapping, std::span<const ImportBinding> imports)
{
    try {
        Load(ReadFile(path), mapping, imports);
    } catch (const std::runtime_error& error) {
        // The destructor does not run for a constructor that throws, so a mapping already made is
        // released here. This is why Load stores base_ before its remaining checks.
        if (base_)
            munmap(base_, mappedSize_);
        throw std::runtime_error(path + ": " + error.what());
    }
}

void PeImage::Load(const std::vector<uint8_t>& file, const Mapping& mapping, std::span<const ImportBinding> imports)
{
    // Gives a pointer to length bytes at a file offset. The length is compared with what remains
    // after offset, so a huge length cannot wrap the sum.
    const auto need = [&](uint32_t offset, uint32_t length) {
        if (offset > file.size() || length > file.size() - offset)
            Fail("truncated PE file");
        return file.data() + offset;
    };

    if (file.size() < 2 || Read<uint16_t>(file.data()) != 0x5A4D)
        Fail("not a Windows module (no MZ header)");
    // The word at 0x3C is the file offset of the 4-byte PE signature. The 20-byte COFF header
    // follows, so the optional header starts at pe + 24.
    const uint32_t pe = Read<uint32_t>(need(0x3C, 4));
    if (pe > file.size() || file.size() - pe < 4 || Read<uint32_t>(file.data() + pe) != 0x00004550)
        Fail("not a Windows module (no PE header)");
    const uint8_t* coff = need(pe + 4, 20);
    const uint16_t machine = Read<uint16_t>(coff);
    if (machine == kAmd64)
        Fail("a 64-bit module; panel gauge modules are 32-bit x86");
    if (machine != kI386) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", machine);
        Fail(std::string("a module for machine type 0x") + hex + ", not 32-bit x86");
    }
    const uint16_t section_count = Read<uint16_t>(coff + 2);
    const uint16_t optional_size = Read<uint16_t>(coff + 16);
    const uint8_t* optional = need(pe + 24, optional_size);
    if (optional_size < 96 || Read<uint16_t>(optional) != 0x10B)
        Fail("not a PE32 image");

    entryRva_ = Read<uint32_t>(optional + 16);
    preferredBase_ = Read<uint32_t>(optional + 28);
    size_ = Read<uint32_t>(optional + 56);
    const uint32_t headers_size = Read<uint32_t>(optional + 60);
    const uint32_t directory_count = Read<uint32_t>(optional + 92);
    // Directories are 8-byte pairs after 96 fixed bytes: an optional header of 224 bytes has room
    // for (224 - 96) / 8 = 16.
    if (directory_count > (optional_size - 96u) / 8)
        Fail("data directories run past the optional header");
    for (uint32_t i = 0; i < directory_count; ++i)
        directories_.emplace_back(Read<uint32_t>(optional + 96 + 8 * i), Read<uint32_t>(optional + 100 + 8 * i));
    if (size_ == 0 || size_ > kLargestImage)
        Fail("an image size of " + std::to_string(size_) + " bytes");
    // Rounds up to whole pages: 0x12345 becomes 0x13000, and 0x13000 stays as it is.
    mappedSize_ = (size_ + kPage - 1) & ~(kPage - 1);

    void* wanted = nullptr;
    int fixed = 0;
    // MAP_FIXED_NOREPLACE makes mmap fail when the range is taken; MAP_FIXED would replace what
    // lies there, and a bare address would be a mere hint.
    if (mapping.inProcess && mapping.placement == Placement::Preferred) {
        wanted = reinterpret_cast<void*>(uintptr_t{preferredBase_});
        fixed = MAP_FIXED_NOREPLACE;
    }
    void* mapped =
        mmap(wanted, mappedSize_, PROT_READ | PROT_WRITE | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS | fixed, -1, 0);
    if (mapped == MAP_FAILED)
        Fail("cannot map " + std::to_string(size_) + " bytes at the wanted base");
    base_ = static_cast<uint8_t*>(mapped);
    const auto mapped_at = reinterpret_cast<uintptr_t>(base_);
    loadAddress_ = mapping.inProcess                       ? static_cast<uint32_t>(mapped_at)
                   : mapping.loadAddress == kPreferredBase ? preferredBase_
                                                           : mapping.loadAddress;

    // Here the delta in Relocate would be zero, and the relocations would change nothing.
    if (mapping.inProcess && mapping.placement == Placement::Relocated && mapped_at == preferredBase_)
        Fail("the system chose the preferred base for a relocated mapping");
    // Summed in 64 bits, as the end may be exactly 4 GiB: 0xFFFF0000 with 0x10000 mapped bytes
    // fits, one page more does not.
    if (uint64_t{loadAddress_} + mappedSize_ > uint64_t{1} << 32 || loadAddress_ % kPage != 0)
        Fail("the image does not fit at address " + std::to_string(loadAddress_));
    if (headers_size > size_)
        Fail("headers larger than the image");
    std::memcpy(base_, need(0, headers_size), headers_size);
    need(pe + 24 + optional_size, 40u * section_count);
    const uint8_t* sections = file.data() + pe + 24 + optional_size;
    for (uint16_t i = 0; i < section_count; ++i) {
        const uint8_t* section = sections + 40 * i;
        const uint32_t virtual_size = Read<uint32_t>(section + 8);
        const uint32_t address = Read<uint32_t>(section + 12);
        const uint32_t raw_size = Read<uint32_t>(section + 16);
        const uint32_t raw_offset = Read<uint32_t>(section + 20);
        // The file's data may be longer or shorter than the section in memory. With 0x200 raw and
        // 0x1234 virtual bytes, 0x200 are copied and the other 0x1034 stay zero, as anonymous
        // memory starts out.
        const uint32_t copied = std::min(raw_size, virtual_size);
        if (address > size_ || virtual_size > size_ - address)
            Fail("a section lies outside the image");
        std::memcpy(base_ + address, need(raw_offset, copied), copied);
    }
    // These steps read their tables from the mapping, so they must follow the section copy.
    // Binding after relocating keeps a fixup from shifting a host address already written.
    Relocate();
    BindImports(imports);
    ReadExports();
    if (const auto [rva, length] = DataDirectory(2); length != 0)
        ReadResources(0, 0, 0, 0);
}

PeImage::~PeImage()
{
    // Runs only for a fully built object, so base_ is a real mapping here.
    munmap(base_, mappedSize_);
}

bool PeImage::Contains(const void* address) const
{
    const auto* byte = static_cast<const uint8_t*>(address);
    return byte >= base_ && byte < base_ + size_;
}

// An index the file does not list gives a zero length, which callers take as an absent directory.
std::pair<uint32_t, uint32_t> PeImage::DataDirectory(unsigned index) const
{
    return index < directories_.size() ? directories_[index] : std::pair<uint32_t, uint32_t>{0, 0};
}

// Bounds are size_, not the page-rounded mapping. A length of 0 is accepted even at the very end
// of the image.
const uint8_t* PeImage::At(uint32_t rva, uint32_t length) const
{
    if (rva > size_ || length > size_ - rva)
        Fail("RVA " + std::to_string(rva) + " lies outside the image");
    return base_ + rva;
}

// At checks the first byte only; strnlen bounds the rest, so text without a NUL stops at the end
// of the image.
std::string PeImage::StringAt(uint32_t rva) const
{
    const auto* text = reinterpret_cast<const char*>(At(rva, 1));
    return {text, strnlen(text, size_ - rva)};
}

void PeImage::Relocate()
{
    // Wraps modulo 2^32 when the image moves down: from 0x10000000 to 0x00400000 the delta is
    // 0xF0400000, and a stored 0x10001234 becomes 0x00401234.
    const uint32_t delta = loadAddress_ - preferredBase_;
    const auto [rva, length] = DataDirectory(5);
    for (uint32_t offset = 0; offset + 8 <= length;) {
        const uint8_t* block = At(rva + offset, 8);
        const uint32_t page = Read<uint32_t>(block);
        const uint32_t block_size = Read<uint32_t>(block + 4);
        // A size below 8 does not cover the block's own header, and 0 would repeat the same block
        // forever.
        if (block_size < 8 || block_size > length - offset)
            Fail("malformed base relocation block at page " + std::to_string(page));
        for (uint32_t entry = 8; entry + 2 <= block_size; entry += 2) {
            const uint16_t fixup = Read<uint16_t>(At(rva + offset + entry, 2));
            // The top 4 bits are the kind, the low 12 the offset in the page: 0x3A10 on page
            // 0x2000 patches the four bytes at RVA 0x2A10.
            const unsigned kind = fixup >> 12;
            if (kind == 0)  // padding
                continue;
            if (kind != 3)
                Fail("base relocation of kind " + std::to_string(kind) + " (only HIGHLOW is expected)");
            auto* target = const_cast<uint8_t*>(At(page + (fixup & 0xFFF), 4));
            const uint32_t value = Read<uint32_t>(target) + delta;
            std::memcpy(target, &value, 4);
        }
        offset += block_size;
    }
}

void PeImage::BindImports(std::span<const ImportBinding> imports)
{
    const auto [rva, length] = DataDirectory(1);
    if (length == 0)
        return;
    // The directory's length is not used as a bound: the list ends at a descriptor with neither
    // name nor thunks, or At fails at the image's end.
    for (uint32_t descriptor = rva;; descriptor += 20) {
        const uint8_t* entry = At(descriptor, 20);
        const uint32_t lookup = Read<uint32_t>(entry);
        const uint32_t name = Read<uint32_t>(entry + 12);
        const uint32_t thunks = Read<uint32_t>(entry + 16);
        if (name == 0 && thunks == 0)
            return;
        const std::string dll = StringAt(name);
        for (uint32_t i = 0;; ++i) {
            // Without a lookup table the names come from the thunk slots themselves. That works
            // because each slot is read before it is overwritten below.
            const uint32_t symbol = Read<uint32_t>(At((lookup ? lookup : thunks) + 4 * i, 4));
            if (symbol == 0)
                break;
            if (symbol & kOrdinalFlag)
                Fail("the module imports " + dll + " ordinal " + std::to_string(symbol & 0xFFFF)
                     + ", which the host does not offer");
            const std::string function = StringAt(symbol + 2);
            const ImportBinding* bound = nullptr;
            // No early exit, so the last of several matching bindings wins. Function names, unlike
            // DLL names, must match in case.
            for (const ImportBinding& binding : imports)
                if (strcasecmp(binding.dll, dll.c_str()) == 0 && function == binding.name)
                    bound = &binding;
            if (!bound)
                Fail("the module imports " + dll + "!" + function + ", which the host does not offer");
            imported_.push_back(dll + "!" + function);
            // The module calls through this slot: with thunks at 0x3000, the import at i = 2 has
            // its slot at RVA 0x3008.
            std::memcpy(const_cast<uint8_t*>(At(thunks + 4 * i, 4)), &bound->address, 4);
        }
    }
}

void PeImage::ReadExports()
{
    const auto [rva, length] = DataDirectory(0);
    if (length == 0)
        return;
    const uint8_t* directory = At(rva, 40);
    exportName_ = StringAt(Read<uint32_t>(directory + 12));
    const uint32_t function_count = Read<uint32_t>(directory + 20);
    const uint32_t name_count = Read<uint32_t>(directory + 24);
    const uint32_t functions = Read<uint32_t>(directory + 28);
    const uint32_t names = Read<uint32_t>(directory + 32);
    const uint32_t ordinals = Read<uint32_t>(directory + 36);
    for (uint32_t i = 0; i < name_count; ++i) {
        // Names and ordinals run in parallel, and the ordinal indexes functions directly: 7 means
        // the entry at functions + 28. Functions without a name are not recorded.
        const uint16_t ordinal = Read<uint16_t>(At(ordinals + 2 * i, 2));
        if (ordinal >= function_count)
            Fail("export ordinal out of range");
        const uint32_t target = Read<uint32_t>(At(functions + 4 * ordinal, 4));
        // Called for its check alone, so that ExportAs can turn the address into a pointer without
        // a test of its own.
        At(target, 0);
        exports_[StringAt(Read<uint32_t>(At(names + 4 * i, 4)))] = loadAddress_ + target;
    }
}

// The resource tree has three levels: type, id, language; leaves name their data by RVA.
void PeImage::ReadResources(uint32_t directory_offset, int depth, uint32_t type, uint32_t id)
{
    const uint32_t root = DataDirectory(2).first;
    const uint8_t* directory = At(root + directory_offset, 16);
    const uint32_t count = Read<uint16_t>(directory + 12) + Read<uint16_t>(directory + 14);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = At(root + directory_offset + 16 + 8 * i, 8);
        const uint32_t key = Read<uint32_t>(entry);
        const uint32_t target = Read<uint32_t>(entry + 4);
        if (key & kNamedEntryFlag)
            Fail("a resource named by a string; the modules number theirs");
        // The fixed depth also bounds the recursion, so a directory that points back at itself
        // cannot loop forever.
        if (depth < 2) {
            if (!(target & kSubdirectoryFlag))
                Fail("a resource leaf above the language level");
            // The key is the type at depth 0 and the id at depth 1. Directory offsets count from
            // the resource root, not from the parent.
            ReadResources(target & ~kSubdirectoryFlag, depth + 1, depth == 0 ? key : type, depth == 1 ? key : id);
        } else {
            const uint8_t* leaf = At(root + target, 16);
            const uint32_t data = Read<uint32_t>(leaf);
            const uint32_t size = Read<uint32_t>(leaf + 4);
            // The data pointer leads into the mapping and lasts only as long as this object.
            resources_.push_back({type, id, key, At(data, size), size});
        }
    }
}

const Resource* PeImage::FindResource(uint32_t type, uint32_t id) const
{
    // Language is not compared: among several, the first in directory order is returned.
    for (const Resource& resource : resources_)
        if (resource.type == type && resource.id == id)
            return &resource;
    return nullptr;
}

}  // namespace gauge_host
