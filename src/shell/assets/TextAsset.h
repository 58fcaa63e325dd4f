#pragma once

#include <string>
#include <utility>

// A text resource: the raw bytes of a text file of the resource store.
class TextAsset {
public:
    explicit TextAsset(std::string bytes) : _bytes(std::move(bytes)) {}

    const std::string& bytes() const { return _bytes; }

private:
    std::string _bytes;
};
