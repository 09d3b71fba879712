// An emulated 32-bit x86 machine (Unicorn) that runs a gauge module's code in this process, whatever
// this process's own architecture. The Unicorn engine under it is made once per process and kept
// for the next Machine when one ends (a second engine only while two Machines live at once). The module's image is
// shared with a PeImage laid out for its load address; beside it the machine keeps the host's blocks: a code page with
// the host functions' thunks and the return stubs, a data block the host allocates its records from, and a stack.
//
// Calls into the module follow the stdcall convention the modules use; the x87 control word is set
// to Windows' 0x027F (53-bit precision) before each one, as the panel host's thread has it.
// A module that calls an address the host does not provide, touches memory outside its image and
// the host's blocks, or runs more than kInstructionBudget instructions in one call stops the run:
// the call throws ModuleFault naming the fault.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "gauges/frame/Records.h"

struct uc_struct;
struct uc_context;

namespace gauge_host {

class PeImage;

class ModuleFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Machine {
public:
    // Instructions a single call into the module may run, its calls back into the module included.
    static constexpr uint64_t kInstructionBudget = 1'000'000;

    // The host's blocks, above any image a module is linked for.
    static constexpr uint32_t kHostCode = 0x7F000000;
    static constexpr uint32_t kHostData = 0x7F010000;
    static constexpr uint32_t kHostDataSize = 0x40000;
    static constexpr uint32_t kStackBottom = 0x7F100000;
    static constexpr uint32_t kStackSize = 0x100000;

    Machine();
    ~Machine();

    // How many Unicorn engines this process has made so far.
    static int EnginesMade();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Shares the image's bytes at its load address. Throws ModuleFault when it overlaps the host's
    // blocks or another image.
    void MapImage(const PeImage& image);

    // The arguments a host function was called with, read off the module's stack.
    class Arguments {
    public:
        Arguments(Machine& machine, uint32_t stack)
            : machine_(machine),
              stack_(stack)
        {}
        uint32_t Word(unsigned index) const;

    private:
        Machine& machine_;
        uint32_t stack_;
    };
    using HostFunction = std::function<uint32_t(const Arguments&)>;

    // A host function the module can call at the returned address. It returns `popped_words`
    // argument words (stdcall) or none (cdecl: 0); its result goes back in EAX. It may call into
    // the module again, and may throw: the module's run stops, and the exception reaches the host's
    // outermost call.
    uint32_t AddHostFunction(std::string name, uint32_t popped_words, HostFunction function);
    // An address that stops the run when the module calls it, reporting `what` it is.
    uint32_t AddMissingFunction(std::string what);

    // `bytes` bytes of the host's data block, zeroed, 8-byte aligned, for the lifetime of the machine.
    uint32_t Allocate(uint32_t bytes);

    // Memory as the module sees it. Reads and writes outside the mapped blocks throw ModuleFault.
    void Read(uint32_t address, void* out, uint32_t size);
    void Write(uint32_t address, const void* data, uint32_t size);
    template <class T>
    T Read(uint32_t address)
    {
        T value;
        Read(address, &value, sizeof value);
        return value;
    }
    template <class T>
    T Read(gauge::Address<T> address)
    {
        return Read<T>(address.Value);
    }
    template <class T>
    void Write(uint32_t address, const T& value)
    {
        Write(address, &value, sizeof value);
    }
    // The NUL-terminated text at `address`, at most `limit` characters.
    std::string ReadString(uint32_t address, uint32_t limit);

    // Calls `function` with these argument words (stdcall); the result in EAX, or in ST(0) as a
    // double. Throws ModuleFault as above.
    uint32_t CallWord(uint32_t function, std::initializer_list<uint32_t> words);
    double CallDouble(uint32_t function, std::initializer_list<uint32_t> words);

private:
    struct Thunk {
        std::string name;
        HostFunction function;  // empty: a missing function
    };
    // Runs the call until it returns to `stop`; the word it left in EAX.
    uint32_t Run(uint32_t function, std::initializer_list<uint32_t> words, uint32_t stop);
    void OnThunk(uint32_t address);
    void OnInvalidMemory(int type, uint64_t address, int size);
    static void CodeHook(uc_struct* engine, uint64_t address, uint32_t size, void* self);
    static bool MemoryHook(uc_struct* engine, int type, uint64_t address, int size, int64_t value, void* self);
    uint32_t Register(int id);
    void SetRegister(int id, uint32_t value);
    uint32_t AddThunk(Thunk thunk, uint32_t popped_words);

    uc_struct* engine_ = nullptr;
    uc_context* fresh_ = nullptr;  // the engine's CPU state as it was made
    size_t hooks_[2] = {0, 0};
    std::vector<Thunk> thunks_;
    std::vector<std::pair<uint32_t, uint32_t>> images_;  // load address, mapped size
    uint32_t dataUsed_ = 0;
    uint32_t depth_ = 0;          // calls into the module under way
    uint64_t budgetLeft_ = 0;     // for the outermost call and all within it
    std::exception_ptr pending_;  // a fault raised inside a hook, thrown once the run stops
    std::string memoryFault_;
};

}  // namespace gauge_host
