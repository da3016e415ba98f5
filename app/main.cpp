// slotclient: the player's client, run headless.
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    std::printf("slotclient: headless run (%s)\n", mode.empty() ? "no options" : mode.c_str());
    return 0;
}
