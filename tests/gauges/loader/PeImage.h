// A 32-bit PE module mapped into this (32-bit Linux) test process the way the Windows loader maps
// it: sections at their addresses, base relocations applied, imports bound to test host functions.
// Tests then call the module's entry point, routines and callbacks directly.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace gauge_test {

// A host function the module may import, e.g. msvcrt.dll's sprintf.
struct ImportBinding {
    const char* dll;  // compared without regard to case, as Windows does
    const char* name;
    void* function;
};

struct Resource {
    uint32_t type;  // 2 RT_BITMAP, 16 RT_VERSION, ...
    uint32_t id;
    uint32_t language;
    const uint8_t* data;
    uint32_t size;
};

enum class Placement {
    Preferred,  // at the image base the module was linked for
    Relocated,  // anywhere else, so that every base relocation matters
};

class PeImage {
public:
    // Maps the PE32 file at path. Throws std::runtime_error naming the fault: an unreadable or
    // malformed file, a preferred base that is taken, a relocation kind other than HIGHLOW, a named
    // resource, or an import (by name or ordinal) that `imports` does not offer.
    PeImage(const std::string& path, Placement placement, std::span<const ImportBinding> imports = {});
    ~PeImage();
    PeImage(const PeImage&) = delete;
    PeImage& operator=(const PeImage&) = delete;

    uint8_t* Base() const { return base_; }
    uint32_t PreferredBase() const { return preferred_base_; }
    uint32_t Size() const { return size_; }
    bool Contains(const void* address) const;

    // RVA and size of data directory `index` (0 exports, 1 imports, 2 resources, 5 relocations).
    std::pair<uint32_t, uint32_t> DataDirectory(unsigned index) const;
    uint32_t EntryPointRva() const { return entry_rva_; }

    // Calls the entry point as the Windows loader does, with `reason` (1: process attach).
    int CallEntry(uint32_t reason) const;

    // The DLL name in the export directory, and every export by name.
    const std::string& ExportName() const { return export_name_; }
    const std::map<std::string, void*>& Exports() const { return exports_; }
    template <class T>
    T* ExportAs(const std::string& name) const
    {
        const auto found = exports_.find(name);
        return found == exports_.end() ? nullptr : static_cast<T*>(found->second);
    }

    // Every import the module binds, as "dll!function", in the order of its import directory.
    const std::vector<std::string>& Imported() const { return imported_; }

    const std::vector<Resource>& Resources() const { return resources_; }
    // The resource of this type and id, or nullptr.
    const Resource* FindResource(uint32_t type, uint32_t id) const;

private:
    const uint8_t* At(uint32_t rva, uint32_t length) const;
    std::string StringAt(uint32_t rva) const;
    void Relocate();
    void BindImports(std::span<const ImportBinding> imports);
    void ReadExports();
    void ReadResources(uint32_t directory_offset, int depth, uint32_t type, uint32_t id);

    uint8_t* base_ = nullptr;
    uint32_t size_ = 0;
    uint32_t preferred_base_ = 0;
    uint32_t entry_rva_ = 0;
    std::vector<std::pair<uint32_t, uint32_t>> directories_;
    std::string export_name_;
    std::map<std::string, void*> exports_;
    std::vector<std::string> imported_;
    std::vector<Resource> resources_;
};

}  // namespace gauge_test
