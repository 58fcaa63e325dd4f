/*
 * Keeps one process-wide table of 32 bit masks, one per layer, that tells whether two layers
 * ignore each other. Queries and changes both pass through Loaded, which reads the settings
 * resource on first use; Reload reads it again unconditionally. A bad layer number from a caller
 * throws, while a bad pair in the resource is logged and skipped so that the remaining pairs still
 * count.
 */
#include "engine/LayerCollision.h"

#include "engine/Debug.h"
#include "engine/JsonUtility.h"
#include "engine/Resources.h"

#include <array>
#include <stdexcept>

namespace Engine {
namespace {

struct Table {
    bool loaded = false;
    // Bit b of ignored[a]: layers a and b ignore each other.
    std::array<std::uint32_t, LayerCollision::kLayerCount> ignored{};
};

Table gTable;

bool IsLayer(int layer) { return layer >= 0 && layer < LayerCollision::kLayerCount; }

void CheckLayer(int layer)
{
    if (!IsLayer(layer))
        throw std::out_of_range("Layer numbers must be between 0 and 31, not " + std::to_string(layer));
}

// Writes both rows, so a lookup may start from either layer. The callers check the range first,
// because a and b serve as shift counts and as indexes. For 8 and 9, bit 9 of row 8 and bit 8 of
// row 9 change; for 10 and 10 both writes hit the same bit.
void SetPair(int a, int b, bool ignore)
{
    const std::uint32_t bitA = 1u << a;
    const std::uint32_t bitB = 1u << b;
    if (ignore) {
        gTable.ignored[a] |= bitB;
        gTable.ignored[b] |= bitA;
    } else {
        gTable.ignored[a] &= ~bitB;
        gTable.ignored[b] &= ~bitA;
    }
}

// Layer number at index i of a two-element pair, or -1.
int LayerOf(const nlohmann::json& pair, std::size_t i)
{
    if (!pair.is_array() || pair.size() != 2 || !pair[i].is_number_integer())
        return -1;
    const auto layer = pair[i].get<std::int64_t>(); // huge unsigned values read negative
    return layer >= 0 && layer < LayerCollision::kLayerCount ? static_cast<int>(layer) : -1;
}

void LoadSettings()
{
    gTable.ignored.fill(0);
    // Set before reading, so a missing or damaged resource still counts as loaded and is not read
    // and logged again on the next query.
    gTable.loaded = true;
    std::optional<std::string> text = Resources::LoadText(LayerCollision::kSettingsResource);
    if (!text)
        return;

    const std::string where = std::string("Layer collision settings ") + LayerCollision::kSettingsResource;
    std::string error;
    std::optional<nlohmann::json> j = JsonUtility::Parse(*text, &error);
    if (!j || !j->is_object()) {
        Debug::LogError(where + " are damaged; no layers ignore each other. " + error);
        return;
    }
    auto pairs = j->find("ignore");
    if (pairs == j->end())
        return;
    if (!pairs->is_array()) {
        Debug::LogError(where + ": \"ignore\" is not a list of layer pairs.");
        return;
    }
    for (const nlohmann::json& pair : *pairs) {
        int a = LayerOf(pair, 0);
        int b = LayerOf(pair, 1);
        if (a < 0 || b < 0) {
            Debug::LogError(where + ": left out the bad layer pair " + JsonUtility::Dump(pair));
            continue;
        }
        SetPair(a, b, true);
    }
}

Table& Loaded()
{
    if (!gTable.loaded)
        LoadSettings();
    return gTable;
}

} // namespace

void LayerCollision::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    CheckLayer(layer1);
    CheckLayer(layer2);
    // Must come before SetPair: the first load clears the table and would wipe a pair set ahead of
    // it.
    Loaded();
    SetPair(layer1, layer2, ignore);
}

bool LayerCollision::GetIgnoreLayerCollision(int layer1, int layer2)
{
    CheckLayer(layer1);
    CheckLayer(layer2);
    return (Loaded().ignored[layer1] >> layer2) & 1u;
}

void LayerCollision::Reload() { LoadSettings(); }

} // namespace Engine
