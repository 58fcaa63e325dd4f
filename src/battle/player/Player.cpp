/*
 * Carries one character through its lives and keeps its counters. Initialize fills it from the
 * entry data, Tick advances it, and DoHurt takes balloons through SetHp, which runs Death at 0.
 * Tick later calls Hidden, and RevivePlayer starts the next life. Counters change mostly through
 * setters that also keep the per-life totals and tell listeners. Record and Restore carry this
 * state through a snapshot, with ApplyRestoredMarks as a last step once the other players are
 * restored. Parts, template and view may be absent, so they are tested before use.
 */
#include "battle/player/Player.h"

#include "battle/ITraceable.h"

#include "battle/BattleHooks.h"
#include "battle/GameTimer.h"
#include "battle/ITraceable.h"
#include "battle/RosterQuery.h"
#include "battle/StateTrace.h"
#include "battle/Team.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/DamageImmune.h"
#include "battle/buffs/Protection.h"
#include "battle/elements/Crown.h"
#include "battle/elements/Shelter.h"
#include "battle/player/IPlayerView.h"
#include "battle/player/InputStateRecord.h"
#include "battle/player/PlayerManager.h"
#include "battle/player/PlayerMemento.h"
#include "battle/player/PlayerPredefine.h"
#include "data/DataCenter.h"
#include "data/config/CSV_b_division_temlate.h"
#include "data/config/CSV_c_elem_ground.h"
#include "data/config/Constants.h"
#include "data/config/DefaultConfig.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "physics/components/KRBodyComponent.h"
#include "physics/components/KRCircleComponent.h"
#include "random/BattleRandom.h"

#include "gateproto/gateproto.pb.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr const char* kResurrectionWindow = "ResurrectionUI";

// At most `count` characters (UTF-8 code points) of the text.
std::string LimitCharacter(const std::string& text, int count)
{
    if (count <= 0)
        return {};
    std::size_t end = 0;
    int seen = 0;
    while (end < text.size()) {
        // The lead byte tells how many bytes the character takes, so the cut falls between
        // characters. With count 2, "a" (1 byte) and a following two-byte letter give end = 3.
        const auto lead = static_cast<unsigned char>(text[end]);
        std::size_t length = 1;
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        if (seen == count)
            break;
        // The min keeps end inside the text when its last sequence is cut short.
        end = std::min(text.size(), end + length);
        ++seen;
    }
    return text.substr(0, end);
}

// Gives null when the root or the path is missing, so callers have to test the result.
Engine::GameObject* Child(Engine::GameObject* root, const char* path)
{
    if (root == nullptr)
        return nullptr;
    Engine::Transform* found = root->transform()->Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (Engine::GameObject* target = object.Get())
        target->SetActive(active);
}

} // namespace

Player::Player() = default;

Player::~Player() = default;

bool Player::IsFastForwarding()
{
    return DataCenter::lockstepDriver != nullptr && DataCenter::lockstepDriver->IsInPassed();
}

void Player::Initialize(const PlayerPrepareInfo& info, PlayerPredefine* predefine)
{
    // 1. The template's references and the entry description. The body's
    // fixtures carry this player as their user object.
    playerPredefine = predefine;
    body = Child(gameObject(), "Root/Body");
    ballooon = Child(gameObject(), "Root/Balloon");
    if (Engine::GameObject* text = Child(gameObject(), "Root/NameText"))
        nameTxt = text->GetComponent<Engine::TextMesh>();
    if (auto* bodyComponent = gameObject()->GetComponent<KRBodyComponent>())
        bodyComponent->additionInfo = KestrowPhysics::Common::UserObject::Of(this);
    prepareInfo = info;
    // 2. The skin effects.
    exteriorEffectManager.AddEffect(info.skinEffectList);
    // 3. The team (the roster makes it on its first member).
    if (info.teamId > 0) {
        // When the roster gives no team, the player stays without one, just as with a team id of
        // 0.
        if (Team* found = RosterQuery::TeamFor(info.teamId)) {
            found->Add(this);
            team = found;
        }
    }
    // 4. The supply loading bar starts hidden.
    if (playerPredefine != nullptr)
        SetActive(playerPredefine->supplyProgres, false);
    if (IPlayerView* view = IPlayerView::Current())
        view->SetActive(*this, "supplyProgres", false);
    // 5. Who it is.
    id = info.playerId;
    isAIPlayer = info.isAI;
    isLocalPlayer = !info.isAI && info.playerId == DataCenter::MetaData().RoleId;
    aiType = info.aiType;
    headIcon = info.head;
    // 6. The name.
    SetNickname(info.nickname);
    // 7. The balloons.
    SetHp(info.hp);
    // 8. The crown pick circle, widened by the pick-up range effect.
    if (playerPredefine != nullptr) {
        if (KRCircleComponent* pickArea = playerPredefine->pickArea.Get()) {
            // Needs the skin effects added in step 2. A pick radius of 2 with a sum of 200 per
            // mille becomes 2 x (1 + 0.2) = 2.4.
            const DFloat radius =
                info.crownPickRadius * (DFloat(1) + exteriorEffectManager.GetRealValue(1 /*E_Pickup_Range_Add*/));
            pickArea->Radius = static_cast<float>(radius);
        }
    }
    // 9. The division, its stars counted within it.
    divisionData.ReadFromCsv(info.divisionCsvId);
    // The entry holds a running total over the divisions: with 25 stars and 20 needed for the
    // earlier ones, 5 remain.
    divisionData.star = info.star - CSV_b_division_temlate::GetLastTotalNeedStar(info.divisionCsvId);
    // 10. The local player's marker; 11. the visual root, hidden while the
    // battle fast-forwards (the roster shows it at the live frame).
    const bool rootActive = !IsFastForwarding();
    if (playerPredefine != nullptr) {
        SetActive(playerPredefine->mark, isLocalPlayer);
        SetActive(playerPredefine->root, rootActive);
    }
    if (IPlayerView* view = IPlayerView::Current()) {
        view->SetActive(*this, "mark", isLocalPlayer);
        view->SetActive(*this, "root", rootActive);
    }
    // 12. Timers, bridge data and buffs are the player's own members, fresh.
    // 13. The parts; 14. the dash.
    comRef.Initialize(this);
    dashState.Initialize(this);
}

void Player::SetNickname(const std::string& value)
{
    _nickname = LimitCharacter(value, Constants::NameMaxNum);
    ShowName(_nickname);
}

// Changes what is displayed and leaves _nickname alone; SetNickname is the one that stores the
// shortened name.
void Player::ShowName(const std::string& name)
{
    gameObject()->SetName(name);
    if (nameTxt != nullptr)
        nameTxt->SetText(name);
    if (IPlayerView* view = IPlayerView::Current())
        view->SetName(*this, name);
}

// Does not compare with the old value, so even an unchanged count fires OnHpChange. Initialize
// calls it before the parts are set up, so whatever it triggers must cope with missing parts.
void Player::SetHp(int value)
{
    _hp = value;
    if (value <= 0) {
        // Listeners of OnPlayerDeath run before Death: they see 0 balloons while buffs, timers and
        // the shelter record of this life are still in place.
        _hp = 0;
        OnPlayerDeath.Invoke(this);
        Death();
    }
    OnHpChange.Invoke(this);
}

void Player::SetScore(int value)
{
    if (DataCenter::UIBlackBoard().IsNotScoreTask() || value == _score)
        return;
    // The difference has to be taken before _score is overwritten. Going from 10 to 25 adds 15 to
    // lifeScore.
    lifeScore += value - _score;
    _score = std::max(value, 0);
    OnScoreChange.Invoke(this);
}

void Player::SetCrownCount(int value)
{
    if (value == _crownCount)
        return;
    // The life total counts gains and ignores losses: 3 to 5 adds 2, and a later fall from 5 to 1
    // leaves it as it is.
    if (value > _crownCount)
        lifeCrown += value - _crownCount;
    _crownCount = std::max(value, 0);
    setCrownNumtext(_crownCount);
    OnCrownChange.Invoke(this);
}

void Player::SetBreakCount(int value)
{
    // Both counters move by the same amount, so the old _breakCount must still be there when the
    // difference is taken.
    lifeBreakCount += value - _breakCount;
    _breakCount = value;
}

int Player::sortValue() const
{
    const auto& room = DataCenter::UIBlackBoard().SelectedRoomCSV();
    if (!room)
        return 0;
    // Players rank by score when RoomTask is 1 and by crowns otherwise; without a selected room
    // they tie at 0. lifeShowValue makes the same choice for the last life.
    return room->RoomTask == 1 ? _score : _crownCount;
}

int Player::lifeShowValue() const
{
    const auto& room = DataCenter::UIBlackBoard().SelectedRoomCSV();
    if (!room)
        return 0;
    return room->RoomTask == 1 ? lifeScore : lifeCrown;
}

bool Player::Gone() const { return leftRoom || IsDestroyScheduled() || gameObject()->IsDestroyScheduled(); }

void Player::Tick()
{
    // The brain runs before the death check, so a dead bot still gets its tick.
    if (isAIPlayer && comRef.aiEntity)
        comRef.aiEntity->Tick();
    if (Gone())
        return;
    const GameTimer& timer = GameTimer::Instance();
    if (isDead) {
        if (beHidden)
            return;
        // Death is shown for a while before the character disappears: with a death at time 10,
        // Hidden runs on the first tick past 11. beHidden makes that happen once per death.
        if (timer.gameTime > deathStartTime + DFloat(1)) {
            beHidden = true;
            Hidden();
        }
        return;
    }
    lifeAliveTime += timer.deltaTime;
    dashState.Tick();
    // Dash, timers and movement may each take the player out of the battle, so Gone is asked again
    // before the next part is touched.
    if (Gone())
        return;
    timerManager.TimersTick(timer.deltaTime);
    if (Gone())
        return;
    if (comRef.movement)
        comRef.movement->Tick();
    if (Gone())
        return;
    if (comRef.playerAnim) {
        // Comes after movement, so flip and animation are judged on the state this tick has
        // produced.
        comRef.playerAnim->JudgeFlip();
        comRef.playerAnim->JudgeAnim();
    }
    if (comRef.playerAudio)
        comRef.playerAudio->Tick();
}

// One hit, from another player or, with a null injurer, from the environment. A hit that is
// blocked by the victim's immunity or the injurer's harmless state changes nothing at all, not
// even sounds.
void Player::DoHurt(int value, Player* injurer)
{
    if (bridgeData.isDamageImmune || (injurer != nullptr && injurer->bridgeData.isDamageless))
        return;
    // Goes on before SetHp because Death clears the buffs; added afterwards, it would stay on a
    // dead player.
    buffManager.Make<Buffs::DamageImmune>(Constants::DamageInterval)->AddEffect();
    // Must be read before SetHp lowers the count. A hit of 3 on 2 balloons bursts 2, and score and
    // break counts are paid for 2.
    const int burst = std::min(value, _hp);
    SetHp(_hp - value);
    if (injurer != nullptr) {
        injurer->SetScore(injurer->score() + burst * Constants::BurstBalloonScore);
        injurer->lifeBreakCount += burst;
        // Raised directly along with lifeBreakCount, which has the same effect as SetBreakCount.
        injurer->_breakCount += burst;
        // SetHp has already run Death, so isDead tells here whether this hit killed. The pop-up
        // then includes the kill points, though they reach the score only further down.
        if (injurer->isLocalPlayer && injurer->comRef.playerEffect)
            injurer->comRef.playerEffect->PlayTakeScoreEffect(burst * Constants::BurstBalloonScore +
                                                              (isDead ? Constants::KillPlayerScore : 0));
    } else {
        OnHurtByEnvironment.Invoke();
        SetScore(_score - burst * Constants::KilledBySpecialObj);
        if (isLocalPlayer && comRef.playerEffect)
            comRef.playerEffect->PlayTakeScoreEffect(-burst * Constants::KilledBySpecialObj);
    }
    if (isDead) {
        if (injurer != nullptr) {
            injurer->SetScore(injurer->score() + Constants::KillPlayerScore);
            injurer->_killCount += 1;
            killer = injurer;
        } else {
            // A player that is its own killer stands for a death by the environment. The crown
            // gain below tests for this, so nobody collects from such a death.
            killer = this;
        }
        int drop = GetDropCrownCount();
        // The victim's drop reduction and the killer's gain, each product in
        // single precision.
        const float reduce = static_cast<float>(exteriorEffectManager.GetRealValue(10 /*E_Die_Star_Drop_Reduce*/));
        // Rounding down favours the drop: 7 crowns with a reduction of 0.2 give 1.4, so 1 is
        // spared and 6 remain.
        drop -= static_cast<int>(std::floor(static_cast<float>(drop) * reduce));
        if (killer != nullptr && killer != this) {
            const float gainRate =
                static_cast<float>(killer->exteriorEffectManager.GetRealValue(12 /*E_Kill_Automatic_Gain_Star*/));
            // Works on the already reduced drop: 6 crowns at a rate of 0.5 give the killer 3.
            const int gain = static_cast<int>(std::floor(static_cast<float>(drop) * gainRate));
            if (gain > 0) {
                killer->SetCrownCount(killer->crownCount() + gain);
                // The killer's share moves straight from count to count. Taking it off drop as
                // well keeps those crowns from being spawned and subtracted a second time by
                // DropCrown.
                SetCrownCount(_crownCount - gain);
                drop -= gain;
            }
        }
        DropCrown(drop);
        if (comRef.playerAudio)
            comRef.playerAudio->PlaySound("Death");
    }
    if (comRef.playerEffect)
        comRef.playerEffect->PlayBoomEffect();
    if (comRef.playerAudio)
        comRef.playerAudio->PlaySound("Boom");
    if (injurer != nullptr && injurer->comRef.playerAudio)
        injurer->comRef.playerAudio->PlaySound("Boom");
}

int Player::GetDropCrownCount() const
{
    // Single precision, left to right: (count x percent) / 100, rounded up.
    const float percent = DefaultConfig::GetFloat("DropCrownWhenDead");
    // Rounding up means that even a single crown is at risk: 1 at 30 percent gives 0.3 and drops
    // 1, while 5 at 50 percent give 2.5 and drop 3.
    return static_cast<int>(std::ceil((static_cast<float>(_crownCount) * percent) / 100.0f));
}

void Player::DropCrown(int dropCount)
{
    if (dropCount < 1)
        return;
    BattleRandom& random = BattleRandom::Instance();
    // After a kill this is still the place of death, because the body is moved away later, in
    // Hidden.
    const DVector2 position = comRef.movement ? comRef.movement->position() : DVector2();
    for (int i = 0; i < dropCount; ++i) {
        // Each crown takes three draws from the shared battle generator, in the order x, y, speed.
        // Changing their number or order shifts the results of later draws.
        const DFloat x = random.Range(DFloat(-1), DFloat(1));
        const DFloat y = random.Range(DFloat(-1), DFloat(1));
        const int speed = random.Range(0, Constants::CrownStartSpeedLimit);
        // The random vector gives the direction and speed the length: (0.3, 0.4) normalises to
        // (0.6, 0.8), which at speed 5 makes (3, 4).
        Crown::CreateByPlayer(DVector2(x, y).Normalized() * DFloat(speed), position);
    }
    // Done once after the loop, so listeners hear of one change however many crowns fall.
    SetCrownCount(_crownCount - dropCount);
}

// Ends the life but leaves the object in the scene; Hidden follows from Tick. The start time and
// the cleared beHidden set up that delay.
void Player::Death()
{
    isDead = true;
    deathStartTime = GameTimer::Instance().gameTime;
    beHidden = false;
    if (comRef.playerAnim)
        comRef.playerAnim->OnDeath();
    if (comRef.movement) {
        // The body is stopped and taken out of the physics while the character is dead. Reset
        // enables it again.
        comRef.movement->SetVelocity(DVector2());
        if (KestrowPhysics::Dynamics::Body* rigidbody = comRef.movement->m_rigidbody())
            rigidbody->SetEnabled(false);
    }
    if (curShelter != nullptr)
        curShelter->RemovePlayerFromRecord(this);
    // Buffs and timers of this life must not run on into the next one.
    buffManager.Clear();
    timerManager.Clear();
    if (isLocalPlayer) {
        SetUIAndCamera(false);
        if (comRef.playerAudio) {
            comRef.playerAudio->PlaySound("Death");
            comRef.playerAudio->StopLoopSound();
        }
    }
}

// Second stage of a death, also called by Restore for a player recorded as hidden. It switches off
// the object, moves the body away and gives the local player the revive window.
void Player::Hidden()
{
    gameObject()->SetActive(false);
    if (comRef.movement)
        comRef.movement->GoFaraway();
    if (isLocalPlayer) {
        if (BattleHooks::ShowWindowWithName)
            BattleHooks::ShowWindowWithName(kResurrectionWindow);
        if (IPlayerView* view = IPlayerView::Current())
            view->ShowResurrection(*this, killer);
    }
}

// Starts a new life in place; RevivePlayer adds the new position and the cleared buttons. Total
// score, crowns, kills and breaks are kept, while the per-life counters return to 0.
void Player::Reset()
{
    gameObject()->SetActive(true);
    if (playerPredefine != nullptr)
        SetActive(playerPredefine->supplyProgres, false);
    if (IPlayerView* view = IPlayerView::Current())
        view->SetActive(*this, "supplyProgres", false);
    isDead = false;
    if (comRef.movement) {
        if (KestrowPhysics::Dynamics::Body* rigidbody = comRef.movement->m_rigidbody())
            rigidbody->SetEnabled(true);
        comRef.movement->SetCollisiontime(DFloat(0));
    }
    isOnGround = false;
    // Comes after isDead is cleared and the body enabled, so listeners of OnHpChange find a living
    // player.
    SetHp(prepareInfo.hp);
    lifeScore = 0;
    lifeCrown = 0;
    lifeBreakCount = 0;
    lifeAliveTime = DFloat(0);
    SetNo1Mark(false);
    SetVisible(VisibleState::Normal);
    if (comRef.playerEffect)
        comRef.playerEffect->Reset();
    bridgeData.Reset();
    // The buff follows bridgeData.Reset, since the reverse order would wipe whatever it had set
    // there. The guide level gives no protection.
    if (DataCenter::UIBlackBoard().BattleMode != LevelMode::Guide)
        buffManager.Make<Buffs::Protection>(Constants::BornInvincibleTime)->AddEffect();
    if (isLocalPlayer)
        SetUIAndCamera(true);
}

void Player::RevivePlayer()
{
    Reset();
    RandomPosition();
    if (isLocalPlayer && BattleHooks::HideWindowWithName)
        BattleHooks::HideWindowWithName(kResurrectionWindow);
    // Buttons held during the last life must not steer the new one.
    if (comRef.inputHandle)
        comRef.inputHandle->Clear();
}

void Player::RandomPosition()
{
    if (comRef.movement)
        comRef.movement->RandomPosition();
}

bool Player::IsInSupplyState() const
{
    return buffManager.Contains(BuffTypes::ElemSign, SubBuffTypes::Elem_SupplyLoading);
}

void Player::SetRootActive(bool state)
{
    if (playerPredefine != nullptr)
        SetActive(playerPredefine->root, state);
    if (IPlayerView* view = IPlayerView::Current())
        view->SetActive(*this, "root", state);
}

// Shows the visual root that Initialize hid if the player was made during a fast-forward.
void Player::SetReachPassedState() { SetRootActive(true); }

// In the guide level and in team rooms this does nothing: marks, trail and no1Mark stay as they
// were, even for a call with false.
void Player::SetNo1Mark(bool isNo1)
{
    if (DataCenter::UIBlackBoard().BattleMode == LevelMode::Guide ||
        DataCenter::UIBlackBoard().SelectedRoomType() == PbCommon::E_Room_Team)
        return;
    no1Mark = isNo1;
    ShowNo1Marks(isNo1);
    if (comRef.playerEffect) {
        if (isNo1)
            comRef.playerEffect->Play(PlayerEffect::Ani::Trail);
        else
            comRef.playerEffect->Stop(PlayerEffect::Ani::Trail, false);
    }
}

// The team counterpart has no room test and no trail effect; it shares the marks with SetNo1Mark.
void Player::SetTeamNo1Mark(bool isNo1)
{
    teamNo1Mark = isNo1;
    ShowNo1Marks(isNo1);
}

void Player::ShowNo1Marks(bool isNo1)
{
    // The local player's own marker gives way to the first-place mark, so the two are not shown
    // together.
    const bool localMark = isLocalPlayer && !isNo1;
    if (playerPredefine != nullptr) {
        SetActive(playerPredefine->No1Mark, isNo1);
        SetActive(playerPredefine->mark, localMark);
    }
    if (IPlayerView* view = IPlayerView::Current()) {
        view->SetActive(*this, "No1Mark", isNo1);
        view->SetActive(*this, "mark", localMark);
    }
}

void Player::SetVisible(VisibleState state)
{
    const float alpha = state == VisibleState::Normal ? 1.0f : (state == VisibleState::Translucence ? 0.5f : 0.0f);
    if (comRef.playerAnim)
        comRef.playerAnim->SetAlpha(alpha);
    // Translucence halves the alpha but keeps the effects; they disappear only with Hide.
    if (comRef.playerEffect)
        comRef.playerEffect->SetHide(state == VisibleState::Hide);
}

void Player::SetUIAndCamera(bool state)
{
    if (IPlayerView* view = IPlayerView::Current())
        view->SetUIAndCamera(*this, state);
}

void Player::SetSupplyProgress(float pgs)
{
    if (IPlayerView* view = IPlayerView::Current())
        view->SetSupplyProgress(*this, pgs);
}

void Player::RefreshName(const std::string& newName)
{
    if (newName == _nickname)
        return;
    SetNickname(newName);
    // Initialize sets the name through SetNickname, which fires no event; listeners hear of later
    // changes from here.
    OnNicknameChange.Invoke(this);
}

// The first place holds a lone digit, the other two hold ones and tens, and -1 leaves a place
// empty. So 7 gives {7, -1, -1}, 42 gives {-1, 2, 4} and 0 shows nothing.
std::array<int, 3> Player::CrownDigits(int value)
{
    const int ones = value % 10;
    const int tens = (value / 10) % 10;
    if (tens != 0)
        return {-1, ones, tens};
    return {ones != 0 ? ones : -1, -1, -1};
}

void Player::setCrownNumtext(int value)
{
    if (IPlayerView* view = IPlayerView::Current()) {
        const std::array<int, 3> digits = CrownDigits(value);
        view->SetCrownDigits(*this, digits[0], digits[1], digits[2]);
    }
}

std::unique_ptr<IMemento> Player::Record()
{
    auto memento = std::make_unique<PlayerMemento>();
    memento->prepareInfoMemento = prepareInfo.Record();
    if (comRef.inputHandle)
        memento->inputMemento = std::make_unique<InputStateRecord>(comRef.inputHandle->Record());
    if (comRef.movement)
        memento->movementMemento = comRef.movement->Record();
    memento->hp = _hp;
    memento->killCount = _killCount;
    memento->score = _score;
    memento->crown = _crownCount;
    // The killer is kept by id, since a pointer would mean nothing after a restore; 0 stands for
    // none.
    memento->killerId = killer != nullptr ? static_cast<std::uint64_t>(killer->id) : 0;
    // Holds the ground only while the player stands on it. groundData below keeps the id in the
    // air too, so Restore can bring back both facts separately.
    memento->curGround = isOnGround && bridgeData.curOnGroundData ? bridgeData.curOnGroundData->groundId : 0;
    memento->deathStartTime = deathStartTime;
    memento->beHidden = beHidden;
    if (isAIPlayer && comRef.aiEntity)
        memento->aiEntityMemento = comRef.aiEntity->Record();
    memento->buffManager = buffManager.Record();
    memento->breakCount = _breakCount;
    memento->supplyScoreCount = supplyScoreCount;
    memento->lifeScore = lifeScore;
    memento->lifeCrown = lifeCrown;
    memento->lifeBreakCount = lifeBreakCount;
    memento->lifeAliveTime = lifeAliveTime;
    memento->isOnGround = isOnGround;
    memento->groundData = bridgeData.curOnGroundData ? bridgeData.curOnGroundData->groundId : 0;
    memento->no1Mark = no1Mark;
    memento->teamNo1Mark = teamNo1Mark;
    memento->dashEnergy = dashState.currentEnergy;
    memento->dashCdStartTime = dashState.cdStartTime;
    memento->dashInUsing = dashState.inUsing;
    if (comRef.playerAnim) {
        memento->intentionRight = comRef.playerAnim->intentionRight;
        memento->realRight = comRef.playerAnim->realRight;
    }
    return memento;
}

// The order matters: the setters and Death have side effects, so the values they disturb are
// written after them. A memento of another type throws before anything is changed.
void Player::Restore(const IMemento& memento)
{
    const auto* record = dynamic_cast<const PlayerMemento*>(&memento);
    if (record == nullptr)
        throw std::invalid_argument("Player: not a PlayerMemento");
    // 1. Buttons and motion.
    if (comRef.inputHandle && record->inputMemento) {
        const auto* input = dynamic_cast<const InputStateRecord*>(record->inputMemento.get());
        if (input == nullptr)
            throw std::invalid_argument("Player: the input record is not an InputStateMemento");
        comRef.inputHandle->Restore(input->state);
    }
    if (comRef.movement && record->movementMemento)
        comRef.movement->Restore(*record->movementMemento);
    // 2. The ground under it.
    bridgeData.curOnGroundData = record->curGround != 0 ? CSV_c_elem_ground::FindData(record->curGround) : nullptr;
    // Derived from the ground at first; the extension's own flag, when present, replaces it below.
    isOnGround = bridgeData.curOnGroundData != nullptr;
    // 3. Balloons (at 0 the player dies here), kills, score, crowns.
    SetHp(record->hp);
    _killCount = record->killCount;
    // The setters refresh listeners and the crown display, but they also shift lifeScore and
    // lifeCrown. The recorded life counters are therefore written afterwards.
    SetScore(record->score);
    SetCrownCount(record->crown);
    // 4. A dead player's killer and its body; a living local player's view.
    // The last killer stays after a revival (every player is back by now).
    {
        PlayerManager* roster = PlayerManager::Instance();
        killer = roster != nullptr && record->killerId != 0 ? roster->GetPlayer(record->killerId) : nullptr;
    }
    if (_hp == 0) {
        if (record->beHidden)
            Hidden();
        else if (comRef.movement) {
            const DVector2 position = comRef.movement->position();
            // A dead player not yet hidden has to be seen where it fell, so the transform is
            // placed straight from the restored position.
            gameObject()->transform()->SetPosition(
                Engine::Vector3(static_cast<float>(position.x), static_cast<float>(position.y), 0.0f));
        }
    } else if (isLocalPlayer) {
        SetUIAndCamera(true);
    }
    // 5. Death time, hidden state, then the brain and last the buffs.
    deathStartTime = record->deathStartTime;
    // This and the death time must follow SetHp: at 0 balloons it runs Death, which stamps the
    // current time and clears beHidden.
    beHidden = record->beHidden;
    if (isAIPlayer && comRef.aiEntity && record->aiEntityMemento)
        comRef.aiEntity->Restore(*record->aiEntityMemento);
    // Restored any earlier, the buffs of a dead player would be cleared again by Death.
    if (record->buffManager)
        buffManager.Restore(*record->buffManager);
    // 6. Our writer's extension, when the snapshot has it.
    _breakCount = record->breakCount.value_or(_breakCount);
    supplyScoreCount = record->supplyScoreCount.value_or(supplyScoreCount);
    lifeScore = record->lifeScore.value_or(lifeScore);
    lifeCrown = record->lifeCrown.value_or(lifeCrown);
    lifeBreakCount = record->lifeBreakCount.value_or(lifeBreakCount);
    lifeAliveTime = record->lifeAliveTime.value_or(lifeAliveTime);
    // There are three cases: no entry keeps the ground found above, 0 clears it, and another id is
    // looked up.
    if (record->groundData)
        bridgeData.curOnGroundData =
            *record->groundData != 0 ? CSV_c_elem_ground::FindData(*record->groundData) : nullptr;
    isOnGround = record->isOnGround.value_or(isOnGround);
    // The marks follow the ranking, which the other players' restores still
    // change: they are applied once every player is back.
    restoredNo1Mark = record->no1Mark;
    restoredTeamNo1Mark = record->teamNo1Mark;
    dashState.currentEnergy = record->dashEnergy.value_or(dashState.currentEnergy);
    dashState.cdStartTime = record->dashCdStartTime.value_or(dashState.cdStartTime);
    dashState.inUsing = record->dashInUsing.value_or(dashState.inUsing);
    if (comRef.playerAnim) {
        comRef.playerAnim->intentionRight = record->intentionRight.value_or(comRef.playerAnim->intentionRight);
        comRef.playerAnim->realRight = record->realRight.value_or(comRef.playerAnim->realRight);
    }
}

// Applies a mark only where it differs, so an unchanged one does not restart its effects. Emptying
// the stored values makes a second call do nothing.
void Player::ApplyRestoredMarks()
{
    if (restoredNo1Mark && *restoredNo1Mark != no1Mark)
        SetNo1Mark(*restoredNo1Mark);
    if (restoredTeamNo1Mark && *restoredTeamNo1Mark != teamNo1Mark)
        SetTeamNo1Mark(*restoredTeamNo1Mark);
    restoredNo1Mark.reset();
    restoredTeamNo1Mark.reset();
}

gateproto::GameResult Player::ConvertToProto(std::uint32_t rank) const
{
    gateproto::GameResult result;
    result.set_role_id(id);
    result.set_rank(rank);
    result.set_break_num(static_cast<std::uint32_t>(_breakCount));
    result.set_kill_num(static_cast<std::uint32_t>(_killCount));
    result.set_score(static_cast<std::uint32_t>(_score));
    result.set_crown(static_cast<std::uint32_t>(_crownCount));
    result.set_property_num(static_cast<std::uint32_t>(supplyScoreCount));
    // A required field: 0 without a team.
    result.set_rank_personal(0);
    if (team != nullptr) {
        if (PlayerManager* roster = PlayerManager::Instance()) {
            const auto& teams = roster->GetSortTeamList();
            const auto place = std::find(teams.begin(), teams.end(), team);
            // In a team, rank becomes the team's place counted from 1 and the given rank moves to
            // rank_personal. A player ranked 5 in the third team gets rank 3 and personal rank 5.
            result.set_rank(static_cast<std::uint32_t>(place - teams.begin() + 1));
        }
        result.set_rank_personal(rank);
    }
    return result;
}

// Writes the state in a fixed order, with the parts in named scopes. A missing team or killer is
// written as 0, and a missing input, movement or animation part leaves out its scope.
void Player::AddToTrace(StateTrace& trace) const
{
    trace.Field("id", id);
    trace.Field("team", team != nullptr ? team->GetTeamId() : 0);
    trace.Field("nickname", _nickname);
    trace.Field("isAIPlayer", isAIPlayer);
    trace.Field("aiType", static_cast<int>(aiType));
    trace.Field("leftRoom", leftRoom);
    trace.Field("hp", _hp);
    trace.Field("score", _score);
    trace.Field("crownCount", _crownCount);
    trace.Field("killCount", _killCount);
    trace.Field("breakCount", _breakCount);
    trace.Field("supplyScoreCount", supplyScoreCount);
    trace.Field("lifeScore", lifeScore);
    trace.Field("lifeCrown", lifeCrown);
    trace.Field("lifeBreakCount", lifeBreakCount);
    trace.Field("lifeAliveTime", lifeAliveTime);
    trace.Field("isDead", isDead);
    trace.Field("beHidden", beHidden);
    trace.Field("deathStartTime", deathStartTime);
    trace.Field("killer", killer != nullptr ? killer->id : 0u);
    trace.Field("isOnGround", isOnGround);
    // Only whether there is a shelter is traced, not which one.
    trace.Field("curShelter", curShelter != nullptr);
    trace.Field("no1Mark", no1Mark);
    trace.Field("teamNo1Mark", teamNo1Mark);
    {
        StateTrace::Scope scope(trace, "prepareInfo");
        prepareInfo.AddToTrace(trace);
    }
    if (comRef.inputHandle) {
        StateTrace::Scope input(trace, "input");
        comRef.inputHandle->AddToTrace(trace);
    }
    if (comRef.movement) {
        StateTrace::Scope scope(trace, "movement");
        comRef.movement->AddToTrace(trace);
    }
    if (comRef.playerAnim) {
        StateTrace::Scope scope(trace, "anim");
        comRef.playerAnim->AddToTrace(trace);
    }
    {
        StateTrace::Scope scope(trace, "dash");
        dashState.AddToTrace(trace);
    }
    {
        StateTrace::Scope scope(trace, "bridge");
        bridgeData.AddToTrace(trace);
    }
    {
        StateTrace::Scope scope(trace, "buffs");
        buffManager.AddToTrace(trace);
    }
    {
        StateTrace::Scope scope(trace, "effects");
        exteriorEffectManager.AddToTrace(trace);
    }
    // The cast gives null for a missing brain as well as for one that is not traceable, so both
    // leave out the scope.
    if (const auto* brain = dynamic_cast<const ITraceable*>(comRef.aiEntity.get())) {
        StateTrace::Scope scope(trace, "brain");
        brain->AddToTrace(trace);
    }
    // Needs no braces of its own, as this scope closes with the method.
    StateTrace::Scope timers(trace, "timers");
    timerManager.AddToTrace(trace);
}

void Player::OnDestroy()
{
    // A player destroyed while still in the room leaves it first, so that
    // neither the roster nor the tick list keeps it past its destruction.
    if (!leftRoom) {
        if (PlayerManager* roster = PlayerManager::Instance())
            roster->RemovePlayer(this);
    }
    // The team has to forget the player too, or its member list would keep a pointer to a
    // destroyed object.
    if (team != nullptr) {
        team->Remove(this);
        team = nullptr;
    }
}
