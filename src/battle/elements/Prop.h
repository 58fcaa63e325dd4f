#pragma once

class Player;

// What a supply point hands to the character that completed its loading.
class Prop {
public:
    virtual ~Prop() = default;

    Player* owner() const { return m_owner; }
    void SetOwner(Player* player) { m_owner = player; }

    virtual bool IsVaild() const { return true; }
    virtual void Apply() = 0;

private:
    Player* m_owner = nullptr;
};
