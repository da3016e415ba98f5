#pragma once
// One pay line's result of a spin, written by a game's outcome builder and read
// by the result phase to show the winning lines.

struct LINE_STR {
    int su = 0;      // length of the winning run from reel 0 (3, 4 or 5); 0 for no win
    int kind = -1;   // the kind paid (10 for a line of five wilds); -1 for no win
    int jumsu = 0;   // the line's pay in points per bet level (already converted)
};
