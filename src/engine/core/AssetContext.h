#pragma once
// Where a content asset file (a shared record, an animation clip, a mesh) is read: it may load
// other assets and templates, never scene objects.
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/LoadContext.h"

namespace eng {

class AssetContext final : public LoadContext {
public:
    AssetContext(Assets& assets, std::string path) : assets_(assets) { file = std::move(path); }
    void Defer(std::function<void(LoadContext&)>) override { Fail("a content asset cannot refer to scene objects"); }
    GameObject* ResolveObject(const std::string&) override { Fail("a content asset cannot refer to scene objects"); }
    Template LoadTemplate(const std::string& path) override { return assets_.LoadTemplate(path); }
    std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path) override {
        return assets_.Load(type, path);
    }

private:
    Assets& assets_;
};

} // namespace eng
