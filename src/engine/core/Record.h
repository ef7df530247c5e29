#pragma once
// Base of the shared records: plain data assets, one mutable instance per content file for the
// whole run. They are loaded once, never reloaded with a scene and never saved.
namespace eng {

struct Record {
    virtual ~Record() = default;
};

} // namespace eng
