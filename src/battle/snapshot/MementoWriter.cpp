/*
 * Turns the held container into XML text and then compressed bytes; the previous buffer is
 * replaced only once both steps have succeeded.
 */
#include "battle/snapshot/MementoWriter.h"

#include "battle/snapshot/GZipCompress.h"
#include "battle/snapshot/MementoXml.h"

#include <string>

MementoWriter::MementoWriter() : compressHelper(std::make_unique<GZipCompress>()) { mementoContainer.Initialize(); }

void MementoWriter::Serialize()
{
    std::string xml = MementoXml::Write(mementoContainer);
    buffer = compressHelper->Compress(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(xml.data()), xml.size()));
}
