#pragma once
// SeriesDef::ScrptLoading, for the frame sources that instantiate it once
// their seven class types are complete.
#include "games/common/game_frame.h"

namespace games {

template <class Main, class Builder, class Sound, class Preview, class Event, class Bgact>
void SeriesDef<Main, Builder, Sound, Preview, Event, Bgact>::ScrptLoading() {
    engine::GameObject* o = script_object_or_log();
    if (!o) return;
    MAINFUNC = o->template get<Main>();
    CBOXF = o->template get<Builder>();
    SNDF = o->template get<Sound>();
    YEGOF = o->template get<Preview>();
    EV1F = o->template get<Event>();
    BGACTF = o->template get<Bgact>();
}

}  // namespace games
