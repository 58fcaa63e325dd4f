// Snapshot reading of arbitrary bytes, both as the gzip stream a ready notice
// carries and as the XML inside it: every input is read or refused with a
// SnapshotError, and an accepted document writes back to a document that
// reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "battle/snapshot/MementoReader.h"
#include "battle/snapshot/MementoXml.h"
#include "battle/snapshot/SnapshotError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    try {
        if (data[0] & 1) {
            MementoReader reader;
            reader.Initialize();
            reader.SetBuffer(std::vector<std::uint8_t>(data + 1, data + size));
            reader.Deserialize();
        } else {
            MementoContainer container =
                MementoXml::Read(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
            std::string written = MementoXml::Write(container);
            MementoContainer again = MementoXml::Read(written);
            if (MementoXml::Write(again) != written)
                std::abort();
        }
    } catch (const SnapshotError&) {
    }
    return 0;
}
