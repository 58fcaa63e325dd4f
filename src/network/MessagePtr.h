#pragma once

#include <memory>

#include <google/protobuf/message.h>

namespace Network {

// A request or answer travelling through the layer. Messages are shared by the
// main thread and the workers and never changed once handed to the layer.
using MessagePtr = std::shared_ptr<const google::protobuf::Message>;

// The message as its expected class, or null when it is none or of another
// class. An answer that matches no waiting request carries whatever request
// the transport sent last, so handlers look at the class before reading it.
template <typename T>
const T* MessageAs(const MessagePtr& message)
{
    return dynamic_cast<const T*>(message.get());
}

} // namespace Network
