/*
 * Plays the game side of the protocol. answer() looks up the link's player and account, checks the
 * request against them and replies or refuses; a bet goes on to spin(). A link has to enter the
 * channel to get a player, and then a service before it may bet. Money belongs to the shared
 * account and outlives the link's player, which holds the service, machine and feature time. The
 * message builders return an Action instead of sending, so their caller decides when it takes
 * effect.
 */
#include "tools/loopback/game_server.h"

#include <algorithm>

#include "session/answers.h"
#include "session/game_catalogue.h"
#include "session/protocol.h"
#include "tools/loopback/fields.h"

namespace loopback {

namespace {

using C = CLIENT_PROTOCOL_CODE;
using S = SERVER_PROTOCOL_CODE;

constexpr uint16_t number_of(ERROR_CODE e) { return static_cast<uint16_t>(e); }

}  // namespace

GameServer::GameServer(Accounts& accounts) : Server("game"), accounts_(accounts), rng_(config_.seed) {}

// With several players this gives the one on the highest link number, since players_ is keyed by
// link; with none it is empty.
std::string GameServer::player_id() const { return players_.empty() ? std::string() : players_.rbegin()->second.id; }

Action GameServer::error(uint16_t code, uint16_t number) {
    ST_S_PT_ERROR r{};
    r.usError_code = code;
    r.usError_number = number;
    return message<S::S_PT_ERROR>(r);
}

Action GameServer::notice(uint16_t type, const std::string& text) {
    ST_S_PT_SYSTEM_NOTICE r{};
    r.usType = type;
    r.wszNotice = text;
    return message<S::S_PT_SYSTEM_NOTICE>(r);
}

Action GameServer::community_notice(uint16_t event_type, int32_t machine, int32_t value) {
    ST_S_PT_COMMUNITY_NOTI_EVENT_INFO r{};
    r.usEventType = event_type;
    r.iPcNummber = machine;
    r.iEventValue = value;
    return message<S::S_PT_COMMUNITY_NOTI_EVENT_INFO>(r);
}

Action GameServer::jackpot_progress(const std::array<int32_t, 20>& points) {
    ST_S_PT_COMMUNITY_NOTI_POINT r{};
    r.iEPoint = points;
    return message<S::S_PT_COMMUNITY_NOTI_POINT>(r);
}

Action GameServer::time_count(int32_t seconds) {
    ST_S_PT_TIME_COUNT_INFO r{};
    r.iPsTime = seconds;
    return message<S::S_PT_TIME_COUNT_INFO>(r);
}

Action GameServer::ping() { return message<S::S_PT_PING_REQUEST>(); }

Action GameServer::community_event(uint16_t event_type, int32_t value) {
    ST_S_PT_COMMUNITY_EVENT r{};
    r.usEvent_Type = event_type;
    r.iEvent_Value = value;
    // Only types 10 to 29 with a positive value put money in the account; other events are just
    // shown to the client.
    bool pays = event_type >= 10 && event_type <= 29 && value > 0;
    // The payment is made when the action runs, not when it is built, because only then is the
    // link known. Player and account are looked up at that moment, so a link without a player gets
    // the message but no money. Paying comes before the message, so the balance already includes
    // the win when the client hears of it.
    return Action::call([this, pays, value](int link) {
               auto it = players_.find(link);
               if (!pays || it == players_.end()) return;
               if (Account* a = accounts_.find(it->second.id)) a->win_cash += value;
           })
        .then(message<S::S_PT_COMMUNITY_EVENT>(r));
}

std::optional<size_t> GameServer::request_size(uint32_t code) const {
    return session::payload_size_of<session::GameRequests>(code);
}

std::map<std::string, std::string> GameServer::decode(Dir dir, uint32_t code, const std::vector<uint8_t>& p) const {
    // The direction chooses the list, since requests and answers declare their records separately.
    return dir == Dir::received ? fields_of_code<session::GameRequests>(code, p)
                                : fields_of_code<session::GameAnswers>(code, p);
}

void GameServer::refuse(Link_& l, uint16_t number) {
    auto it = players_.find(l.id);
    bool in_game = it != players_.end() && it->second.in_service;
    ST_S_PT_ERROR r{};
    // The error code depends on where the player is: inside a service it repeats the number, and
    // anywhere else it is 1. The reason itself is in usError_number in both cases.
    r.usError_code = in_game ? number : 1;
    r.usError_number = number;
    reply<S::S_PT_ERROR>(l, r);
}

int32_t GameServer::draw_win() {
    // Also keeps the modulo below from dividing by zero. A value listed more than once is drawn
    // more often: with wins of 0, 0 and 5, about one spin in three gives 5.
    if (config_.wins.empty()) return 0;
    return config_.wins[rng_() % config_.wins.size()];
}

// Checks the bet, takes the outcome, moves the money and reports the new balances, in that order.
// Both refusals come before anything is changed, so a refused spin costs nothing and leaves the
// planned outcomes queued.
void GameServer::spin(Link_& l, Player& pl, Account& a, const OpenedFrame& request) {
    auto req = session::decode<C::C_PT_GAME_START>(request.payload);
    // The cast makes the product 64-bit from its first factor. nDenom 10, nLv 2, nBet 5 and
    // nSelect 3 cost 10 * 2 * 5 + 3 = 103.
    int64_t total = int64_t(req.nDenom) * req.nLv * req.nBet + req.nSelect;
    // nBet and nLv are tested on their own because nSelect alone can make the total positive: nBet
    // 0 with nSelect 3 would still cost 3.
    if (req.nBet <= 0 || req.nLv == 0 || total <= 0) {
        refuse(l, number_of(ERROR_CODE::EC_PACKET_DATA_INCORRECT));
        return;
    }
    if (a.credit < total) {
        refuse(l, number_of(ERROR_CODE::EC_GAME_EMPTY_GAMEPOINT));
        return;
    }
    SpinPlan plan;
    // Planned outcomes are used up first, in order; a random win is drawn only when none is left.
    // The generator therefore does not advance on a planned spin.
    if (!planned_.empty()) {
        plan = planned_.front();
        planned_.pop_front();
    } else {
        plan.win = draw_win();
    }
    a.credit -= total;
    // Wins go to win_cash, not to credit, so they cannot be bet until C_PT_PCHG moves them. Only
    // plan.win is scaled by the bet: a win of 20 at nLv 2 and nDenom 10 adds 400, and a ps_win of
    // 50 makes it 450.
    a.win_cash += int64_t(plan.win) * req.nLv * req.nDenom + plan.ps_win + plan.cu_win;
    // A negative time counts as 0 before the spin's share is added. With 5 per spin and a maximum
    // of 100, -1 becomes 5 and 98 becomes 100.
    pl.feature_time = std::min(config_.feature_time_max, std::max(pl.feature_time, 0) + config_.feature_time_per_spin);

    ST_S_PT_GAME_START r{};
    r.i64Credit = a.credit;
    r.i64WinCash = a.win_cash;
    // The win goes out unscaled, as drawn or planned; the scaled amount shows only in i64WinCash.
    r.iPlayWin = plan.win;
    r.iGoldBar = a.gold_bar;
    r.usPlayMode = 1;
    r.usLevelUpFlag = plan.level_up;
    r.iCuTime = pl.feature_time;
    r.byPSType = plan.ps_type;
    r.iPSWinValue = plan.ps_win;
    r.byCuType = plan.cu_type;
    r.iCuWinValue = plan.cu_win;
    r.iPreRevealWinValue = plan.pre_reveal_win;
    reply<S::S_PT_GAME_START>(l, r);
}

void GameServer::answer(Link_& l, const OpenedFrame& request) {
    const auto& p = request.payload;
    auto it = players_.find(l.id);
    Player* pl = it == players_.end() ? nullptr : &it->second;
    // An account is looked up only through a player, so a non-null `a` means `pl` is set too. The
    // cases below rely on this when they test `a` alone and then use `pl`.
    Account* a = pl ? accounts_.find(pl->id) : nullptr;

    switch (static_cast<C>(request.code)) {
    case C::C_PT_CONNECT: {
        ST_S_PT_CONNECT r{};
        r.iServerVer = config_.server_ver;
        r.iClientVer = config_.client_ver;
        reply<S::S_PT_CONNECT>(l, r);
        return;
    }
    case C::C_PT_CHANNEL_ENTER: {
        auto req = session::decode<C::C_PT_CHANNEL_ENTER>(p);
        if (req.iProtocalVersion != config_.channel_version) {
            refuse(l, number_of(ERROR_CODE::EC_VERSION_ERROR));
            return;
        }
        // With check_key on, the ID must present the key from its latest login, and the user
        // number must match as well. With it off, the key and number are ignored and an unknown ID
        // may get a new account.
        Account* who = config_.check_key ? accounts_.check_key(req.wszUserID, req.wszUserKey)
                                         : accounts_.find_or_create(req.wszUserID);
        if (!who || (config_.check_key && who->user_pid != req.iUserPid)) {
            note("channel enter refused for \"" + req.wszUserID + "\": wrong session key or user number");
            refuse(l, number_of(ERROR_CODE::EC_USER_LOGIN_FAIL));
            return;
        }
        // From here on the link has a player, which is what lets its later requests find an
        // account.
        Player& np = players_[l.id];
        np.id = who->id;
        np.feature_time = config_.feature_time_start;
        ST_S_PT_CHANNEL_ENTER r{};
        r.iProtocalVersion = config_.channel_version;
        r.iUserPid = who->user_pid;
        r.iCardPid = who->card_pid;
        r.dwpUserCode = config_.user_code;
        r.iServerPlayMode = config_.play_mode;
        r.iServerSkillMode = config_.skill_mode;
        r.iServerJackpotMode = config_.jackpot_mode;
        r.wszUserID = who->id;
        r.wszUserKEY = req.wszUserKey;
        reply<S::S_PT_CHANNEL_ENTER>(l, r);
        return;
    }
    case C::C_PT_USER_INFO: {
        auto req = session::decode<C::C_PT_USER_INFO>(p);
        if (!a) {
            refuse(l, number_of(ERROR_CODE::EC_USER_STATUS_INCORRECT));
            return;
        }
        // A link may ask only about the ID it entered the channel with.
        if (req.wszUserID != a->id) {
            refuse(l, number_of(ERROR_CODE::EC_USER_INFO));
            return;
        }
        ST_S_PT_TR_USER_INFO r{};
        r.dwpGameClient = l.id;
        r.iCardPid = a->card_pid;
        r.usServiceCode = pl->service;
        r.iGoldBar = a->gold_bar;
        r.i64Credit = a->credit;
        r.i64WinCash = a->win_cash;
        reply<S::S_PT_USER_INFO>(l, r);
        return;
    }
    case C::C_PT_SERVICE_ENTER: {
        auto req = session::decode<C::C_PT_SERVICE_ENTER>(p);
        if (!a) {
            refuse(l, number_of(ERROR_CODE::EC_USER_STATUS_INCORRECT));
            return;
        }
        // Only the catalogue's games are services.
        if (!session::game_of_service(req.usServiceCode)) {
            refuse(l, number_of(ERROR_CODE::EC_SERVICE_ENTER));
            return;
        }
        pl->in_service = true;
        pl->service = req.usServiceCode;
        // A configured number of 0 or more overrides the machine the client asked for; a negative
        // one accepts the client's choice.
        pl->machine = config_.machine_number >= 0 ? uint16_t(config_.machine_number) : req.usPCNumber;
        ST_S_PT_SERVICE_ENTER r{};
        r.usCuStepType = config_.cu_step_type;
        r.usPcnum = pl->machine;
        r.iPreRevealValue = config_.pre_reveal;
        r.byPreCuLevel = config_.pre_cu_level;
        r.byPreCuType = config_.pre_cu_type;
        reply<S::S_PT_SERVICE_ENTER>(l, r);
        return;
    }
    case C::C_PT_SERVICE_LEAVE:
        // Leaving is answered even when the link has no player, in which case there is nothing to
        // reset.
        if (pl) {
            pl->in_service = false;
            pl->service = 0;
        }
        reply<S::S_PT_SERVICE_LEAVE>(l);
        return;
    case C::C_PT_PCHG: {
        auto req = session::decode<C::C_PT_PCHG>(p);
        if (!a) {
            refuse(l, number_of(ERROR_CODE::EC_USER_STATUS_INCORRECT));
            return;
        }
        if (int64_t(req.iChargeMoney) > a->win_cash) {
            refuse(l, number_of(ERROR_CODE::EC_PCHG));
            return;
        }
        // The charge moves between the two balances and their sum stays the same: charging 200
        // from a win_cash of 300 and a credit of 1000 leaves 100 and 1200.
        a->win_cash -= req.iChargeMoney;
        a->credit += req.iChargeMoney;
        ST_S_PT_PCHG r{};
        r.dwpGameClient = l.id;
        r.i64Credit = a->credit;
        r.i64WinCash = a->win_cash;
        r.iGoldBar = a->gold_bar;
        reply<S::S_PT_PCHG>(l, r);
        return;
    }
    case C::C_PT_GAME_START:
        // The order of the tests matters: `pl` may be null, and is read only once `a` is known to
        // be set.
        if (!a || !pl->in_service) {
            refuse(l, number_of(ERROR_CODE::EC_GAME_PLAY_FAIL));
            return;
        }
        spin(l, *pl, *a, request);
        return;
    case C::C_PT_TIME_COUNT: {
        if (!pl) return;
        auto req = session::decode<C::C_PT_TIME_COUNT>(p);
        // The client's amount is added, so a negative one shortens the time. The result stops at
        // -1: 3 with -5 gives -1, not -2.
        pl->feature_time = std::max(-1, pl->feature_time + req.iSpendTime);
        ST_S_PT_TIME_COUNT_INFO r{};
        r.iPsTime = pl->feature_time;
        reply<S::S_PT_TIME_COUNT_INFO>(l, r);
        return;
    }
    case C::C_PT_GAME_END:
    // Both ends share one answer that changes no money: it repeats the current balances and leaves
    // the win fields at zero, because spin() has already settled the bet.
    case C::C_PT_SKILL_END: {
        if (!a) return;
        ST_S_PT_GAME_START r{};
        r.i64Credit = a->credit;
        r.i64WinCash = a->win_cash;
        r.iGoldBar = a->gold_bar;
        r.usPlayMode = 1;
        r.iCuTime = pl->feature_time;
        bool end = static_cast<C>(request.code) == C::C_PT_GAME_END;
        if (end) {
            reply<S::S_PT_GAME_END>(l, r);
        } else {
            reply<S::S_PT_SKILL_END>(l, r);
        }
        return;
    }
    case C::C_PT_CHANNEL_LEAVE:
        // Drops only the link's player; the account keeps its money and key. `pl` dangles after
        // this, so the case must return without using it.
        players_.erase(l.id);
        return;
    default:
        // Disconnect, ping responses, lobby information and bonus requests
        // need no answer.
        return;
    }
}

}  // namespace loopback
