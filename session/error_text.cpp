// The texts of the shared error box for the error numbers of the login (TR)
// server and of a game server.
#include "session/pub_static.h"

namespace {

constexpr const char* kNetworkText = "Network Error!!\nPlease Check Your Network\nand Restart application!!";

const char* game_server_text(uint16_t num) {
    switch (num) {
    case 1: return "Version Error!!\nYou need game update";
    case 2: return "User Already Logined Error!!\nPrease Check Your Login\nand Restart application!!";
    case 12: return "Service Enter Error!!\nPrease Check Your Network\nand Restart application!!";
    case 13: return "Service leave Error!!\nPrease Check Your Network\nand Restart application!!";
    case 14: return "PCHG Error!!\nRetry Buy Credit";
    case 15: return "User Info Error!!\nPrease Check Network";
    case 16: return "You are already logined.\n\nPrease check your login.\nand Restart application!!";
    case 17: return "NOT ENOUGH CREDITS !!";
    case 19: return "Game Start(spin) Error!!\nPrease Check Network\nor Credit";
    case 24: return "Collect Error!!\nPrease Colloct again.";
    case 25: return "Golden ticket Error!!\nPrease Check Golden ticket";
    case 27: return "Server Info Error!!\nPrease Check Network\nand Restart application!!";
    case 28: return "Lobby Info Error!!\nPrease Check Network";
    default: return kNetworkText;
    }
}

const char* tr_server_text(uint16_t num) {
    switch (num) {
    case 1: return "Version Error!!\nYou need game update\nand Restart application!!";
    case 3: return "Channel Enter Error!!\nPlease Check Your Network\nand Restart application!!";
    case 5: return "Server List connect Error!!\nPlease Check Your Network";
    case 6: return "User Info. connect Error!!\nPlease Check Your Network";
    default: return kNetworkText;
    }
}

}  // namespace

const char* pub_static::ErrorMassageText(int sever, uint16_t num) {
    return sever == 0 ? tr_server_text(num) : game_server_text(num);
}
