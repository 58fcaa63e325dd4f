/*
 * Splits the name rows once into first and last parts, then joins one random part of each.
 */
#include "data/config/CSV_c_random_name.h"

#include "engine/Random.h"

namespace {

std::string Pick(const std::vector<std::string>& parts)
{
    if (parts.empty())
        return {};
    return parts[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(parts.size())))];
}

} // namespace

std::string CSV_c_random_name::GetRandomName()
{
    auto& rows = AllData();
    if (!ready) {
        for (const auto& row : rows)
            (row->Id > nameDivision ? lastNameList : firstNameList).push_back(row->Name);
        ready = true;
    }
    // Two separate statements fix the order of the draws; inside one sum the order would be
    // unspecified.
    std::string first = Pick(firstNameList);
    std::string last = Pick(lastNameList);
    return first + last;
}
