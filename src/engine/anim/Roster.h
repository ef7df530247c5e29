#pragma once
// The components of one kind that a subsystem drives, in the order they entered the scene, so
// that every run walks them alike. Components may join or leave while it is walked: newcomers are
// walked in the same pass, leavers are skipped.
#include <algorithm>
#include <vector>

namespace eng {

template <class T>
class Roster {
public:
    void Add(T& member) { members_.push_back(&member); }
    void Remove(T& member) {
        auto it = std::find(members_.begin(), members_.end(), &member);
        if (it == members_.end()) return;
        *it = nullptr;
        holes_ = true;
    }

    template <class Visit>
    void ForEach(Visit visit) {
        for (size_t i = 0; i < members_.size(); ++i)
            if (T* member = members_[i]) visit(*member);
        if (!holes_) return;
        std::erase(members_, nullptr);
        holes_ = false;
    }

private:
    std::vector<T*> members_;
    bool holes_ = false;
};

} // namespace eng
