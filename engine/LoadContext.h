#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace Engine {

class Component;
class GameObject;

// A content error in a scene or template file. The loader adds the file and
// the object to the message.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a field reader may look up while one file is being turned into
// objects: the ids given to objects and components within that file.
struct LoadContext {
    std::string file;
    std::map<std::string, GameObject*> objects;
    std::map<std::string, Component*> components;
};

} // namespace Engine
