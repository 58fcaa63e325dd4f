#pragma once

#include <string>

namespace Engine {

// Base of every loaded resource: text, templates, and the kinds later
// backends add (atlases, clips). Assets are shared and immutable once loaded.
class Asset {
public:
    virtual ~Asset() = default;
    // The resource path it was loaded by, as given.
    const std::string& Path() const { return path_; }

protected:
    explicit Asset(std::string path) : path_(std::move(path)) {}

private:
    std::string path_;
};

} // namespace Engine
