#pragma once
// Game g16's outcome builder: the event by band (kind 2 one time in five,
// else kind 1), the reel-0 rule of every try (reel 0 never lands on one
// symbol in all four rows but for kind 2, which needs it), kind 1's cover
// of reel 0 with its animal symbols of reels 1-4 turned wild, and kind 2's
// copy of reel 0's symbol onto one to four of reels 1-4. No preview.
#include "games/common/module_frame.h"

class g16_cbox : public games::GameBuilder {
public:
    ENGINE_CLASS(g16_cbox);
    g16_cbox();

    // The event's kinds (cbox.event1kind while cbox.event1sw; -1 without).
    enum Kind : int { DOOR = 1, COWS = 2 };
    // The animal symbols.
    static constexpr int kFirstAnimal = 4;
    static constexpr int kLastAnimal = 8;

    void NoteRecord() override;

protected:
    void CboxEventSet() override;
    void Cbox_TryEvent() override;
    void Cbox_TryPlain() override;
    // The two rewrites of an event try.
    virtual void rewrite_door();
    virtual void rewrite_cows();

private:
    // Cells of reels 1-4 showing `animal` (and not yet taken) turn wild;
    // how many did.
    int turn_animal(int animal);
    int draw_animal_other_than(int a, int b);
};
