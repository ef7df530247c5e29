#pragma once
// Whether a network is reachable. The desktop build cannot tell cheaply and the game only uses it to
// decide whether to offer online features, so it is a setting (reachable unless told otherwise).
namespace eng {

class Network {
public:
    static bool IsReachable();
    static void SetReachable(bool reachable);
};

} // namespace eng
