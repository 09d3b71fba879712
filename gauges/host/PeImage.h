// A 32-bit PE module mapped the way the Windows loader maps it: sections at their addresses, base
// relocations applied, imports bound to host functions. The image is laid out for the address at
// which its code will run: in this (32-bit) process, at the address it is mapped at; or in another
// 32-bit address space (an emulator's) that shares this mapping's bytes.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace gauge_host {

// A host function the module may import, e.g. msvcrt.dll's sprintf, by the address the module's
// code calls it at.
struct ImportBinding {
    const char* dll;  // compared without regard to case, as Windows does
    const char* name;
    uint32_t address;
};

struct Resource {
    uint32_t type;  // 2 RT_BITMAP, 16 RT_VERSION, ...
    uint32_t id;
    uint32_t language;
    const uint8_t* data;
    uint32_t size;
};

// Where a module mapped into this process runs.
enum class Placement {
    Preferred,  // at the image base the module was linked for
    Relocated,  // anywhere else, so that every base relocation matters
};

class PeImage {
public:
    static constexpr uint32_t kPreferredBase = 0;  // page 0 is never a module's

    // Maps the PE32 file at path to run in this process. Throws std::runtime_error naming the fault:
    // an unreadable file, a folder or other file that is not a regular one, one that is not a Windows
    // module, a 64-bit or non-x86 module, a truncated or malformed one, a preferred base that is
    // taken, a relocation kind other than HIGHLOW, a named resource, or an import (by name or
    // ordinal) that `imports` does not offer.
    PeImage(const std::string& path, Placement placement, std::span<const ImportBinding> imports = {});
    // Maps the file anywhere in this process, laid out to run at `load_address` of another address
    // space, or at its preferred base for kPreferredBase; the mapping is page-aligned and
    // MappedSize() long. Throws as above, and when the image
    // does not fit below 4 GiB at that address.
    PeImage(const std::string& path, uint32_t load_address, std::span<const ImportBinding> imports = {});
    ~PeImage();
    PeImage(const PeImage&) = delete;
    PeImage& operator=(const PeImage&) = delete;

    // The mapping in this process, and the address the module's code sees it at.
    uint8_t* Base() const { return base_; }
    uint32_t LoadAddress() const { return loadAddress_; }
    uint32_t PreferredBase() const { return preferredBase_; }
    uint32_t Size() const { return size_; }
    uint32_t MappedSize() const { return mappedSize_; }
    bool Contains(const void* address) const;
    bool ContainsAddress(uint32_t address) const { return address - loadAddress_ < size_; }

    // RVA and size of data directory `index` (0 exports, 1 imports, 2 resources, 5 relocations).
    std::pair<uint32_t, uint32_t> DataDirectory(unsigned index) const;
    uint32_t EntryPointRva() const { return entryRva_; }

    // The DLL name in the export directory, and every export by name, as the address the module's
    // code sees.
    const std::string& ExportName() const { return exportName_; }
    const std::map<std::string, uint32_t>& Exports() const { return exports_; }
    // The export `name` in this process's mapping, or nullptr.
    template <class T>
    T* ExportAs(const std::string& name) const
    {
        const auto found = exports_.find(name);
        return found == exports_.end() ? nullptr : reinterpret_cast<T*>(base_ + (found->second - loadAddress_));
    }

    // Every import the module binds, as "dll!function", in the order of its import directory.
    const std::vector<std::string>& Imported() const { return imported_; }

    const std::vector<Resource>& Resources() const { return resources_; }
    // The resource of this type and id, or nullptr.
    const Resource* FindResource(uint32_t type, uint32_t id) const;

private:
    struct Mapping;
    PeImage(const std::string& path, const Mapping& mapping, std::span<const ImportBinding> imports);
    void Load(const std::vector<uint8_t>& file, const Mapping& mapping, std::span<const ImportBinding> imports);
    const uint8_t* At(uint32_t rva, uint32_t length) const;
    std::string StringAt(uint32_t rva) const;
    void Relocate();
    void BindImports(std::span<const ImportBinding> imports);
    void ReadExports();
    void ReadResources(uint32_t directory_offset, int depth, uint32_t type, uint32_t id);

    uint8_t* base_ = nullptr;
    uint32_t loadAddress_ = 0;
    uint32_t size_ = 0;
    uint32_t mappedSize_ = 0;
    uint32_t preferredBase_ = 0;
    uint32_t entryRva_ = 0;
    std::vector<std::pair<uint32_t, uint32_t>> directories_;
    std::string exportName_;
    std::map<std::string, uint32_t> exports_;
    std::vector<std::string> imported_;
    std::vector<Resource> resources_;
};

}  // namespace gauge_host
