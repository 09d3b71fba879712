#include "gauges/host/Machine.h"

#include <unicorn/unicorn.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "gauges/host/PeImage.h"

namespace gauge_host {

namespace {

// The code page: two return stubs, then one 4-byte thunk per host function.
constexpr uint32_t kCodeSize = 0x10000;
constexpr uint32_t kReturn = Machine::kHostCode;               // a call that returns a word stops here
constexpr uint32_t kReturnDouble = Machine::kHostCode + 0x10;  // fstp qword [kResult]; then stops
constexpr uint32_t kReturnDoubleStop = kReturnDouble + 6;
constexpr uint32_t kThunks = Machine::kHostCode + 0x100;
constexpr uint32_t kThunkSize = 4;
constexpr uint32_t kMaxThunks = (kCodeSize - 0x100) / kThunkSize;
constexpr uint32_t kResult = Machine::kHostData;  // the double a call returned
constexpr uint32_t kWindowsControlWord = 0x027F;

std::string Hex(uint64_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%08llX", static_cast<unsigned long long>(value));
    return text;
}

void Check(uc_err error, const char* what)
{
    if (error != UC_ERR_OK)
        throw std::runtime_error(std::string("emulator: ") + what + ": " + uc_strerror(error));
}

// The engines this process has made. Making one costs more than a gauge's whole run, so a Machine
// that ends hands its engine back here for the next one. An idle engine keeps the host's blocks
// mapped and the CPU state it was made with, which the next Machine restores; its images are
// unmapped. The pool lives until the process ends, which frees the engines with the rest.
class EnginePool {
public:
    struct Engine {
        uc_struct* engine;
        uc_context* fresh;  // the CPU as the engine was made
    };

    Engine Take()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!idle_.empty()) {
                const Engine engine = idle_.back();
                idle_.pop_back();
                return engine;
            }
        }
        const Engine made = Make();
        made_.fetch_add(1);
        return made;
    }

    int Made() const { return made_.load(); }

    void Give(Engine engine)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        idle_.push_back(engine);
    }

private:
    static Engine Make()
    {
        Engine made{};
        Check(uc_open(UC_ARCH_X86, UC_MODE_32, &made.engine), "open");
        try {
            Check(uc_mem_map(made.engine, Machine::kHostCode, kCodeSize, UC_PROT_READ | UC_PROT_EXEC),
                  "map the host code");
            Check(uc_mem_map(made.engine, Machine::kHostData, Machine::kHostDataSize, UC_PROT_READ | UC_PROT_WRITE),
                  "map the host data");
            Check(uc_mem_map(made.engine, Machine::kStackBottom, Machine::kStackSize, UC_PROT_READ | UC_PROT_WRITE),
                  "map the stack");
            Check(uc_context_alloc(made.engine, &made.fresh), "keep the CPU state");
            Check(uc_context_save(made.engine, made.fresh), "keep the CPU state");
        } catch (...) {
            uc_close(made.engine);
            throw;
        }
        return made;
    }

    std::mutex mutex_;
    std::vector<Engine> idle_;
    std::atomic<int> made_ = 0;
};

EnginePool& Engines()
{
    static auto* pool = new EnginePool;  // never destroyed: engines may outlive static destruction
    return *pool;
}

}  // namespace

uint32_t Machine::Arguments::Word(unsigned index) const
{
    return machine_.Read<uint32_t>(stack_ + 4 + 4 * index);
}

int Machine::EnginesMade()
{
    return Engines().Made();
}

Machine::Machine()
{
    const EnginePool::Engine taken = Engines().Take();
    engine_ = taken.engine;
    fresh_ = taken.fresh;
    try {
        Check(uc_context_restore(engine_, fresh_), "restore the CPU state");
        const uint8_t store_st0[] = {0xDD, 0x1D, 0, 0, 0, 0};  // fstp qword [kResult]
        std::vector<uint8_t> stubs(kCodeSize, 0xF4);           // hlt: never reached
        std::memcpy(stubs.data() + (kReturnDouble - kHostCode), store_st0, sizeof store_st0);
        std::memcpy(stubs.data() + (kReturnDouble - kHostCode) + 2, &kResult, 4);
        Check(uc_mem_write(engine_, kHostCode, stubs.data(), stubs.size()), "write the return stubs");
        dataUsed_ = 8;  // kResult

        Check(uc_hook_add(engine_, &hooks_[0], UC_HOOK_CODE, reinterpret_cast<void*>(&CodeHook), this, 1, 0),
              "hook the code");
        Check(uc_hook_add(engine_, &hooks_[1], UC_HOOK_MEM_INVALID, reinterpret_cast<void*>(&MemoryHook), this, 1, 0),
              "hook the memory");
    } catch (...) {
        uc_close(engine_);
        throw;
    }
}

// The engine goes back to the pool as it was made: no hook of ours, no image, no code translated
// from an image that the next module's may replace at the same address, or from the host's code
// page, which the next Machine writes again. (Throwing away all translated code instead costs
// seconds: it touches the whole translation buffer.)
Machine::~Machine()
{
    bool clean = true;
    for (uc_hook hook : hooks_)
        clean = uc_hook_del(engine_, hook) == UC_ERR_OK && clean;
    for (const auto& [address, size] : images_) {
        clean = uc_mem_unmap(engine_, address, size) == UC_ERR_OK && clean;
        clean = uc_ctl_remove_cache(engine_, address, uint64_t{address} + size) == UC_ERR_OK && clean;
    }
    clean = uc_ctl_remove_cache(engine_, kHostCode, uint64_t{kHostCode} + kCodeSize) == UC_ERR_OK && clean;
    if (clean)
        Engines().Give({engine_, fresh_});
    else
        uc_close(engine_);
}

void Machine::MapImage(const PeImage& image)
{
    const uint64_t start = image.LoadAddress();
    const uint64_t end = start + image.MappedSize();
    if (end > kHostCode && start < uint64_t{kStackBottom} + kStackSize)
        throw ModuleFault("the module's image (" + Hex(start) + " to " + Hex(end)
                          + ") lies where the host keeps its own blocks");
    for (const auto& [address, size] : images_)
        if (end > address && start < uint64_t{address} + size)
            throw ModuleFault("the module's image at " + Hex(start) + " overlaps another module");
    Check(uc_mem_map_ptr(engine_, image.LoadAddress(), image.MappedSize(), UC_PROT_ALL, image.Base()),
          "map the module");
    images_.emplace_back(image.LoadAddress(), image.MappedSize());
}

uint32_t Machine::AddThunk(Thunk thunk, uint32_t popped_words)
{
    if (thunks_.size() == kMaxThunks)
        throw std::runtime_error("emulator: no room for another host function");
    const uint32_t address = kThunks + kThunkSize * static_cast<uint32_t>(thunks_.size());
    // ret imm16 (stdcall: the callee pops its arguments) or ret (cdecl)
    const uint16_t popped = static_cast<uint16_t>(4 * popped_words);
    const uint8_t code[kThunkSize] = {0xC2, static_cast<uint8_t>(popped), static_cast<uint8_t>(popped >> 8), 0xF4};
    const uint8_t plain[kThunkSize] = {0xC3, 0xF4, 0xF4, 0xF4};
    Check(uc_mem_write(engine_, address, popped ? code : plain, kThunkSize), "write a thunk");
    thunks_.push_back(std::move(thunk));
    return address;
}

uint32_t Machine::AddHostFunction(std::string name, uint32_t popped_words, HostFunction function)
{
    return AddThunk({std::move(name), std::move(function)}, popped_words);
}

uint32_t Machine::AddMissingFunction(std::string what)
{
    return AddThunk({std::move(what), {}}, 0);
}

uint32_t Machine::Allocate(uint32_t bytes)
{
    const uint32_t start = (dataUsed_ + 7) & ~7u;
    if (bytes > kHostDataSize - start)
        throw std::runtime_error("emulator: the host's data block is full");
    dataUsed_ = start + bytes;
    const std::vector<uint8_t> zeros(bytes);
    Write(kHostData + start, zeros.data(), bytes);
    return kHostData + start;
}

void Machine::Read(uint32_t address, void* out, uint32_t size)
{
    if (uc_mem_read(engine_, address, out, size) != UC_ERR_OK)
        throw ModuleFault("the module handed the host " + std::to_string(size) + " bytes at " + Hex(address)
                          + ", outside its image and the host's blocks");
}

void Machine::Write(uint32_t address, const void* data, uint32_t size)
{
    if (uc_mem_write(engine_, address, data, size) != UC_ERR_OK)
        throw ModuleFault("the host was to write " + std::to_string(size) + " bytes at " + Hex(address)
                          + ", outside the module's image and the host's blocks");
}

std::string Machine::ReadString(uint32_t address, uint32_t limit)
{
    std::string text;
    for (uint32_t i = 0; i < limit; ++i) {
        const char c = Read<char>(address + i);
        if (c == '\0')
            break;
        text += c;
    }
    return text;
}

uint32_t Machine::Register(int id)
{
    uint32_t value = 0;
    uc_reg_read(engine_, id, &value);
    return value;
}

void Machine::SetRegister(int id, uint32_t value)
{
    uc_reg_write(engine_, id, &value);
}

uint32_t Machine::CallWord(uint32_t function, std::initializer_list<uint32_t> words)
{
    return Run(function, words, kReturn);
}

double Machine::CallDouble(uint32_t function, std::initializer_list<uint32_t> words)
{
    Run(function, words, kReturnDoubleStop);
    return Read<double>(kResult);
}

// A call from the host's side: from outside any module code, or from a host function that the
// module called. The module's registers and x87 control word are the caller's again afterwards.
uint32_t Machine::Run(uint32_t function, std::initializer_list<uint32_t> words, uint32_t stop)
{
    const bool outermost = depth_ == 0;
    const uint32_t caller_stack = outermost ? kStackBottom + kStackSize - 64 : Register(UC_X86_REG_ESP);
    const int saved[] = {UC_X86_REG_ESP, UC_X86_REG_EBP, UC_X86_REG_EBX,
                         UC_X86_REG_ESI, UC_X86_REG_EDI, UC_X86_REG_FPCW};
    uint32_t registers[std::size(saved)];
    for (size_t i = 0; i < std::size(saved); ++i)
        registers[i] = Register(saved[i]);

    // Arguments right to left, then the return address: the stub that ends the run.
    uint32_t stack = caller_stack - 4 * static_cast<uint32_t>(words.size()) - 4;
    if (stack < kStackBottom + 0x1000)
        throw ModuleFault("the module's calls nest too deep for the host's stack");
    const uint32_t return_stub = stop == kReturnDoubleStop ? kReturnDouble : kReturn;
    Write(stack, return_stub);
    uint32_t slot = stack + 4;
    for (uint32_t word : words) {
        Write(slot, word);
        slot += 4;
    }
    SetRegister(UC_X86_REG_ESP, stack);
    SetRegister(UC_X86_REG_FPCW, kWindowsControlWord);
    if (outermost) {
        budgetLeft_ = kInstructionBudget;
        pending_ = nullptr;
        memoryFault_.clear();
    }

    ++depth_;
    const uc_err error = uc_emu_start(engine_, function, stop, 0, 0);
    --depth_;
    const uint32_t stopped_at = Register(UC_X86_REG_EIP);
    const uint32_t esp_after = Register(UC_X86_REG_ESP);
    const uint32_t result = Register(UC_X86_REG_EAX);
    for (size_t i = 0; i < std::size(saved); ++i)
        SetRegister(saved[i], registers[i]);

    if (pending_) {
        if (outermost) {
            std::exception_ptr fault = pending_;
            pending_ = nullptr;
            std::rethrow_exception(fault);
        }
        throw ModuleFault("the call stopped");  // the outermost call reports the fault itself
    }
    if (error != UC_ERR_OK)
        throw ModuleFault(memoryFault_.empty() ? "the module stopped at " + Hex(stopped_at) + ": " + uc_strerror(error)
                                               : memoryFault_);
    if (stopped_at != stop)
        throw ModuleFault("the module stopped at " + Hex(stopped_at) + " without returning");
    if (esp_after != caller_stack)
        throw ModuleFault("the routine at " + Hex(function) + " returned with its stack off by "
                          + std::to_string(static_cast<int32_t>(esp_after - caller_stack)) + " bytes");
    return result;
}

void Machine::CodeHook(uc_struct*, uint64_t address, uint32_t, void* self)
{
    auto& machine = *static_cast<Machine*>(self);
    if (machine.budgetLeft_-- == 0) {
        machine.pending_ =
            std::make_exception_ptr(ModuleFault("the module ran more than " + std::to_string(kInstructionBudget)
                                                + " instructions in one call (stopped at " + Hex(address) + ")"));
        uc_emu_stop(machine.engine_);
        return;
    }
    // The return stubs are the host's own; anything else in its code page is a host function.
    const bool stub = address == kReturn || address == kReturnDouble || address == kReturnDoubleStop;
    if (address >= kHostCode && address < kHostCode + kCodeSize && !stub)
        machine.OnThunk(static_cast<uint32_t>(address));
}

// The module called a host function: run it and hand its result back in EAX; the thunk's own
// ret then returns to the module. A fault stops the run and waits for the outermost call.
void Machine::OnThunk(uint32_t address)
{
    if (pending_)
        return;
    const uint32_t index = (address - kThunks) / kThunkSize;
    try {
        if (address < kThunks || (address - kThunks) % kThunkSize != 0 || index >= thunks_.size())
            throw ModuleFault("the module jumped to " + Hex(address) + " inside the host's code");
        const Thunk& thunk = thunks_[index];
        if (!thunk.function)
            throw ModuleFault("the module called " + thunk.name + ", which the host does not provide");
        const uint32_t result = thunk.function(Arguments(*this, Register(UC_X86_REG_ESP)));
        SetRegister(UC_X86_REG_EAX, result);
    } catch (...) {
        if (!pending_)  // a fault deeper down, already waiting, is the one to report
            pending_ = std::current_exception();
        uc_emu_stop(engine_);
    }
}

void Machine::OnInvalidMemory(int type, uint64_t address, int size)
{
    const uint32_t at = Register(UC_X86_REG_EIP);
    const char* access = type == UC_MEM_FETCH_UNMAPPED || type == UC_MEM_FETCH_PROT   ? "jumped to"
                         : type == UC_MEM_WRITE_UNMAPPED || type == UC_MEM_WRITE_PROT ? "wrote"
                                                                                      : "read";
    memoryFault_ = "the module " + std::string(access) + " " + std::to_string(size) + " bytes at " + Hex(address)
                   + ", outside its image and the host's blocks (at " + Hex(at) + ")";
    if (type == UC_MEM_FETCH_UNMAPPED || type == UC_MEM_FETCH_PROT)
        memoryFault_ = "the module jumped to " + Hex(address) + ", outside its image and the host's code";
}

bool Machine::MemoryHook(uc_struct*, int type, uint64_t address, int size, int64_t, void* self)
{
    static_cast<Machine*>(self)->OnInvalidMemory(type, address, size);
    return false;
}

}  // namespace gauge_host
