#pragma once
// A link button: opens a web address in the browser. Only http and https addresses are opened,
// handed to the opener as one argument, never through a shell.
#include <string>

#include "engine/core/Component.h"

namespace ui {

class ButtonURLRedirect : public eng::Component {
public:
    void RedirectURL(const std::string& site);
};

} // namespace ui
