/*
 * Stores class records by name and indexes the same records by C++ type. Registration goes through
 * Slot, which starts an empty record for the builder to fill; creation looks records up by name,
 * while method calls start from the component's actual type.
 */
#include "engine/ClassRegistry.h"

#include "engine/Debug.h"

namespace Engine {
namespace {
struct Registry {
    // Owns the records; byType holds plain pointers into this map, so the two must change
    // together.
    std::map<std::string, std::unique_ptr<ClassInfo>> byName;
    std::map<std::type_index, ClassInfo*> byType;
};
Registry& R()
{
    // Built on first use, so registering from another file's static initialiser works too.
    static Registry registry;
    return registry;
}
} // namespace

ClassInfo& ClassRegistry::Slot(const std::string& name, std::type_index type)
{
    Registry& r = R();
    auto& slot = r.byName[name];
    if (slot && slot->type != type) {
        Debug::LogWarning("ClassRegistry: class name \"" + name + "\" registered again for another type");
        // Without this the old type would keep pointing at the record freed just below.
        r.byType.erase(slot->type);
    }
    // Registering a name again, even for the same type, discards its earlier fields and methods,
    // and pointers to the old record become invalid.
    slot = std::make_unique<ClassInfo>();
    slot->name = name;
    slot->type = type;
    r.byType[type] = slot.get();
    return *slot;
}

const ClassInfo* ClassRegistry::Find(const std::string& name)
{
    auto it = R().byName.find(name);
    return it == R().byName.end() ? nullptr : it->second.get();
}

const ClassInfo* ClassRegistry::FindByType(const std::type_index& type)
{
    auto it = R().byType.find(type);
    return it == R().byType.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ClassRegistry::Create(const std::string& name)
{
    const ClassInfo* info = Find(name);
    if (info == nullptr || !info->factory)
        return nullptr;
    std::unique_ptr<Component> c = info->factory();
    c->className_ = info->name;
    return c;
}

const ClassInfo* ClassRegistry::InfoOf(const Component& component)
{
    // typeid gives the most derived type; if that is not registered, the class name stored in the
    // component is tried.
    if (const ClassInfo* info = FindByType(typeid(component)))
        return info;
    return component.ClassName().empty() ? nullptr : Find(component.ClassName());
}

bool ClassRegistry::HasMethod(const Component& component, const std::string& method)
{
    const ClassInfo* info = InfoOf(component);
    return info != nullptr && info->methods.contains(method);
}

bool ClassRegistry::CallMethod(Component& component, const std::string& method, const std::any& argument)
{
    const ClassInfo* info = InfoOf(component);
    if (info == nullptr)
        return false;
    auto it = info->methods.find(method);
    if (it == info->methods.end())
        return false;
    it->second(component, argument);
    return true;
}

void ClassRegistry::Clear()
{
    R().byName.clear();
    R().byType.clear();
}

} // namespace Engine
