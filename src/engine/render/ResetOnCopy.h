#pragma once
// Run-time state of a component that a copy of it does not take over: a copy made from a template
// or from a live object starts with a fresh value (an effect copied while playing starts idle).
namespace eng {

template <class T>
struct ResetOnCopy {
    T value = T();

    ResetOnCopy() = default;
    ResetOnCopy(const ResetOnCopy&) {}
    ResetOnCopy& operator=(const ResetOnCopy&) { return *this; }
};

} // namespace eng
