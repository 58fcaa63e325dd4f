/*
 * Unpacks a gzip buffer into XML text and parses that into a container of records.
 */
#include "battle/snapshot/MementoReader.h"

#include "battle/snapshot/GZipCompress.h"
#include "battle/snapshot/MementoXml.h"

#include <string_view>

MementoReader::MementoReader() : compressHelper(std::make_unique<GZipCompress>()) { mementoContainer.Initialize(); }

void MementoReader::Initialize() { buffer.clear(); }

void MementoReader::Deserialize()
{
    // Cleared first, so that a failure in unpacking or parsing leaves no records of an earlier
    // snapshot behind.
    mementoContainer.Initialize();
    std::vector<std::uint8_t> xml = compressHelper->Decompress(buffer);
    mementoContainer = MementoXml::Read(std::string_view(reinterpret_cast<const char*>(xml.data()), xml.size()));
}
