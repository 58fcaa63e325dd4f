#pragma once

#include "engine/Asset.h"
#include "engine/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

// An asynchronous resource load: done on the frame after the request, with
// the asset (none when missing or of another kind).
class ResourceRequest final : public AsyncOperation {
public:
    ResourceRequest(std::string path, std::function<std::shared_ptr<Asset>()> load)
        : path_(std::move(path)), load_(std::move(load))
    {
    }
    const std::shared_ptr<Asset>& GetAsset() const { return asset_; }
    template <typename T>
    std::shared_ptr<T> GetAs() const
    {
        return std::dynamic_pointer_cast<T>(asset_);
    }
    const std::string& Path() const { return path_; }

protected:
    void Step() override
    {
        asset_ = load_();
        MarkDone();
    }

private:
    std::string path_;
    std::function<std::shared_ptr<Asset>()> load_;
    std::shared_ptr<Asset> asset_;
};

} // namespace Engine
