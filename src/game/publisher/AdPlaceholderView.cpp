/*
 * Offers Close as a named operation for the scene's controls and hides the view's whole object
 * when it runs.
 */
#include "game/publisher/AdPlaceholderView.h"

#include "engine/core/TypeRegistry.h"

namespace publisher {

MUD_COMPONENT(AdPlaceholderView) { t.Op("Close", &AdPlaceholderView::Close); }

void AdPlaceholderView::Close() { gameObject().SetActive(false); }

} // namespace publisher
