// Windows starts its threads with the x87 set to 53-bit precision (control word 0x027F); Linux
// starts them with 64-bit precision. Every call into a module runs inside a WindowsFpu so that
// its floating-point arithmetic rounds as it does under the panel host.
#pragma once

#include <cstdint>

namespace gauge_test {

class WindowsFpu {
public:
    WindowsFpu()
    {
        asm volatile("fnstcw %0" : "=m"(saved_));
        const uint16_t windows = 0x027F;
        asm volatile("fldcw %0" : : "m"(windows));
    }
    ~WindowsFpu() { asm volatile("fldcw %0" : : "m"(saved_)); }
    WindowsFpu(const WindowsFpu&) = delete;
    WindowsFpu& operator=(const WindowsFpu&) = delete;

private:
    uint16_t saved_ = 0;
};

// Runs f() (a call into the module) under the Windows control word.
template <class F>
decltype(auto) InModule(F&& f)
{
    WindowsFpu fpu;
    return f();
}

}  // namespace gauge_test
