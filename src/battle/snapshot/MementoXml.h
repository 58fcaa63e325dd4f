#pragma once

#include "battle/snapshot/MementoContainer.h"

#include <string>
#include <string_view>

class MementoArchive;

// The XML form of a snapshot: the document element MementoContainer, its
// fields as child elements in order, each record with its class name as
// xsi:type and its properties as child elements, UTF-8.
class MementoXml {
public:
    // Records nest at most this deep (a real snapshot nests four levels).
    static constexpr int MaxDepth = 32;

    static std::string Write(MementoContainer& container);
    // SnapshotError for text that is not XML, a document element other than
    // MementoContainer, a record type that is not registered, a record nested
    // too deep, or a value that is not a number of its type.
    static MementoContainer Read(std::string_view text);

private:
    // The container's fields, in their order.
    static void Transfer(MementoArchive& archive, MementoContainer& container);
};
