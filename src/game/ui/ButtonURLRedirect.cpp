/*
 * Registers one operation that passes the address to the engine's opener and ignores the result,
 * so the button reports no failure.
 */
#include "game/ui/ButtonURLRedirect.h"

#include "engine/core/TypeRegistry.h"
#include "engine/device/WebAddress.h"

namespace ui {

MUD_COMPONENT(ButtonURLRedirect) { t.Op("RedirectURL", &ButtonURLRedirect::RedirectURL); }

void ButtonURLRedirect::RedirectURL(const std::string& site) { (void)eng::WebAddress::Open(site); }

} // namespace ui
