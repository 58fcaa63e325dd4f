/*
 * Builds the start data from which a character is created, for a real player, a server-described
 * bot or a locally made one. The three factories fill in identity, stars and skins, then call
 * SetBaseData to derive animations, effects and crown values from the tables; bots get their
 * decision timing as well. Record and Restore carry the data through a snapshot, storing the
 * inputs and deriving the rest again.
 */
#include "battle/player/PlayerPrepareInfo.h"

#include "battle/IAISpawner.h"
#include "battle/StateTrace.h"
#include "battle/player/PrepareInfoMemento.h"
#include "data/AIReal.h"
#include "data/EnterMessage.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/CSV_b_head_icon.h"
#include "data/config/CSV_b_skin_template.h"
#include "data/config/CSV_c_ai_template.h"
#include "data/config/DefaultConfig.h"
#include "engine/Random.h"
#include "random/BattleRandom.h"

#include <stdexcept>

namespace {

// The skin types of the skin table.
enum SkinType { E_Character = 1, E_Balloon = 2, E_Fly = 3, E_Dash = 4 };

// A bot's decision timing from the room's timing group.
void SetBotTiming(PlayerPrepareInfo& info)
{
    // Without a spawner, timing group 0 is used.
    const IAISpawner* spawner = IAISpawner::Current();
    const AIActionTime timing = CSV_c_ai_template::GetOneActionTime(spawner != nullptr ? spawner->GetAiGroupId() : 0);
    info.actionMinTime = timing.minTime;
    info.actionMaxTime = timing.maxTime;
    info.targetPlayerRate = timing.targetPlayerRate;
}

} // namespace

PlayerPrepareInfo PlayerPrepareInfo::CreateData(const EnterMessage& message)
{
    PlayerPrepareInfo info;
    info.playerId = message.playerId;
    info.nickname = message.nickname;
    info.head = message.head;
    info.teamId = message.teamId;
    info.divisionCsvId = message.divisionCsvId;
    info.star = message.star;
    info.hp = 3;
    info.isAI = false;
    info.aiType = AIType::None;
    info.AddSkin(message.characterId);
    info.AddSkin(message.balloonId);
    info.AddSkin(message.flyId);
    info.AddSkin(message.dashId);
    // Has to follow the AddSkin calls, because it walks skinList.
    info.SetBaseData();
    return info;
}

PlayerPrepareInfo PlayerPrepareInfo::CreateAIRealData(const AIReal& aiReal)
{
    // The bot description supplies no team here, so teamId keeps its default.
    PlayerPrepareInfo info;
    info.playerId = aiReal.playerId;
    info.nickname = aiReal.nickname;
    info.head = aiReal.head;
    info.divisionCsvId = aiReal.divisionCsvId;
    info.star = aiReal.star;
    info.AddSkin(aiReal.characterId);
    info.AddSkin(aiReal.balloonId);
    info.AddSkin(aiReal.flyId);
    info.AddSkin(aiReal.dashId);
    info.hp = 3;
    info.isAI = true;
    info.aiType = AIType::ServerAI;
    info.SetBaseData();
    SetBotTiming(info);
    return info;
}

PlayerPrepareInfo PlayerPrepareInfo::CreateAIData(std::uint32_t aiId, const std::string& name)
{
    PlayerPrepareInfo info;
    info.playerId = aiId;
    info.nickname = name;
    info.hp = 3;
    // The icon comes from the engine's generator while the stars below come from BattleRandom, so
    // picking an icon does not advance the battle's own random sequence.
    info.head = RandomHeadIcon();
    info.isAI = true;
    info.aiType = AIType::ClientAI;
    const IAISpawner* spawner = IAISpawner::Current();
    const int minStar = spawner != nullptr ? spawner->GetAiMinStar() : 0;
    const int maxStar = spawner != nullptr ? spawner->GetAiMaxStar() : 0;
    // Without a spawner both bounds are 0. The division is then looked up from the drawn stars, so
    // the two always agree.
    info.star = BattleRandom::Instance().Range(minStar, maxStar);
    info.divisionCsvId = CSV_b_division_temlate::GetDivisionId(info.star);
    // A table without such a skin simply adds none.
    if (auto character = CSV_b_skin_template::GetFirstCharactor())
        info.skinList.push_back(character->Id);
    if (auto balloon = CSV_b_skin_template::GetFirstBalloon())
        info.skinList.push_back(balloon->Id);
    info.SetBaseData();
    SetBotTiming(info);
    return info;
}

void PlayerPrepareInfo::AddSkin(std::uint32_t skinId)
{
    // Id 0 stands for an empty slot and is left out.
    if (skinId != 0)
        skinList.push_back(static_cast<std::int32_t>(skinId));
}

// Derives the skin-dependent fields and the crown settings. If two skins share a type, the later
// one's animation or effect name wins, whereas the effects of both are kept.
void PlayerPrepareInfo::SetBaseData()
{
    for (std::int32_t skinId : skinList) {
        // A skin the table lacks brings nothing.
        const auto row = CSV_b_skin_template::FindData(skinId);
        if (!row)
            continue;
        switch (row->Type) {
        case E_Character: bodyAnimCtrl = row->SkinParam; break;
        case E_Balloon: balloonAnimCtrl = row->SkinParam; break;
        case E_Fly: flyEffect = row->SkinParam; break;
        case E_Dash: downEffect = row->SkinParam; break;
        default: break;
        }
        // Effects are appended, never cleared, so this expects an object whose skinEffectList is
        // still empty; a second pass would list every effect twice.
        skinEffectList.insert(skinEffectList.end(), row->skinEffectList.begin(), row->skinEffectList.end());
    }
    crownPickRadius = DFloat(DefaultConfig::GetInt("CrownPickRadius"));
    crownDrawCrownForce = DFloat(DefaultConfig::GetInt("CrownDrawCrownForce"));
    crownDrawSpeedSLimit = DFloat(DefaultConfig::GetInt("CrownDrawSpeedSLimit"));
}

std::uint32_t PlayerPrepareInfo::RandomHeadIcon()
{
    const int count = CSV_b_head_icon::DateCount();
    // Returns before the draw, as an empty table has no row to pick and Range would get bounds of
    // 1 and 0.
    if (count == 0)
        return 0;
    // Positions 1 to count - 1 of the engine's own generator; a position
    // past the end (a table of one row) means the last row.
    const int position = Engine::Random::Range(1, count);
    return static_cast<std::uint32_t>(CSV_b_head_icon::GetData(position)->id);
}

std::unique_ptr<IMemento> PlayerPrepareInfo::Record()
{
    // Animation names, skin effects and crown values are not stored; Restore gets them back
    // through SetBaseData.
    auto memento = std::make_unique<PrepareInfoMemento>();
    memento->playerId = playerId;
    memento->nickname = nickname;
    memento->hp = hp;
    memento->head = head;
    memento->isAI = isAI;
    memento->divisionCsvId = divisionCsvId;
    memento->star = star;
    memento->actionMinTime = actionMinTime;
    memento->actionMaxTime = actionMaxTime;
    memento->teamId = teamId;
    memento->aiType = static_cast<std::int32_t>(aiType);
    memento->skinList = skinList;
    memento->targetPlayerRate = targetPlayerRate;
    return memento;
}

void PlayerPrepareInfo::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const PrepareInfoMemento*>(&memento);
    if (record == nullptr)
        throw std::invalid_argument("PlayerPrepareInfo: not a PrepareInfoMemento");
    playerId = record->playerId;
    nickname = record->nickname;
    hp = record->hp;
    head = record->head;
    isAI = record->isAI;
    divisionCsvId = record->divisionCsvId;
    star = record->star;
    actionMinTime = record->actionMinTime;
    actionMaxTime = record->actionMaxTime;
    // Fields the record may lack keep their present value, so a record without them still loads.
    // This goes for teamId, aiType, skinList and targetPlayerRate.
    teamId = record->teamId.value_or(teamId);
    if (record->aiType)
        aiType = static_cast<AIType>(*record->aiType);
    skinList = record->skinList.value_or(skinList);
    targetPlayerRate = record->targetPlayerRate.value_or(targetPlayerRate);
    // Comes last because it needs the restored skinList.
    SetBaseData();
}

void PlayerPrepareInfo::AddToTrace(StateTrace& trace) const
{
    trace.Field("teamId", teamId);
    trace.Field("playerId", playerId);
    trace.Field("hp", hp);
    trace.Field("isAI", isAI);
    trace.Field("aiType", static_cast<int>(aiType));
    trace.Field("divisionCsvId", divisionCsvId);
    trace.Field("star", star);
    // Skins and effects are traced in list order under repeated labels, so the same entries in
    // another order give a different trace.
    for (std::int32_t skin : skinList)
        trace.Field("skin", skin);
    for (const SkinEffect& effect : skinEffectList) {
        trace.Field("effectType", effect.effectType);
        trace.Field("effectValue", effect.effectValue);
    }
    trace.Field("actionMinTime", actionMinTime);
    trace.Field("actionMaxTime", actionMaxTime);
    trace.Field("targetPlayerRate", targetPlayerRate);
    trace.Field("crownPickRadius", crownPickRadius);
    trace.Field("crownDrawCrownForce", crownDrawCrownForce);
    trace.Field("crownDrawSpeedSLimit", crownDrawSpeedSLimit);
}
