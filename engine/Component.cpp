/*
 * Forwards a component's conveniences to the game object that holds it. They need an attached
 * component, as the object pointer is used unchecked; DebugName is the exception and also works
 * before attachment.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace Engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }

std::string Component::DebugName() const
{
    // Gives "Player (Button)" when attached and registered, "? (component)" when neither.
    std::string cls = className_.empty() ? std::string("component") : className_;
    return (gameObject_ != nullptr ? gameObject_->Name() : std::string("?")) + " (" + cls + ")";
}

const std::string& Component::Name() const { return gameObject_->Name(); }
const std::string& Component::Tag() const { return gameObject_->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

void Component::SendMessage(const std::string& method, const std::any& argument, SendMessageOptions options) const
{
    gameObject_->SendMessage(method, argument, options);
}

} // namespace Engine
