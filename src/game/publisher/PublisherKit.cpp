/*
 * Looks the kit up among the engine's systems, so callers need only the interface.
 */
#include "game/publisher/PublisherKit.h"

#include "engine/core/Engine.h"

namespace publisher {

PublisherKit& PublisherKit::Get() { return eng::Engine::Get().System<PublisherKit>(); }

} // namespace publisher
