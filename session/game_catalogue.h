#pragma once
// The catalogue of the 42 games: one row per game in the lobby's order. The
// lobby reads its button captions here, the loader into a game its scene and
// bundle names, the game server its service code, module registration the
// module of each row, and the game's module its bet, rows, lines and root
// object. Nothing of this table is written anywhere else.
//
// The row order is the lobby's, not the module order: the second series
// first (t19 to t23 after t07, t11 at 12, t08 to t10 at 18 to 20, t12 at 21,
// t18 at 22, t24 at 23), then g01 to g18.
#include <array>
#include <cstdint>
#include <string_view>

namespace session {

// The two series of games; pub_static::game_group holds 1 for the first
// (symbol clip names start with "g") and 0 for the second ("t").
enum class Series : int32_t { Second = 0, First = 1 };

inline constexpr int kReels = 5;
// Visible rows of each reel, left to right.
using WindowShape = std::array<int, kReels>;

inline constexpr WindowShape kWindow5x3 = {3, 3, 3, 3, 3};
inline constexpr WindowShape kWindow5x4 = {4, 4, 4, 4, 4};
inline constexpr WindowShape kWindow34443 = {3, 4, 4, 4, 3};
inline constexpr WindowShape kWindow33444 = {3, 3, 4, 4, 4};

// The game server's service code of the game on a lobby row: row 0 is the
// first game service.
inline constexpr int kFirstServiceCode = 5;
constexpr int service_code(int row) { return row + kFirstServiceCode; }

struct GameEntry {
    int row;              // lobby row, the value of pub_static::Game_Kind
    const char* module;   // the module folder and class prefix ("t01")
    const char* scene;    // the game scene's name
    const char* bundle;   // the scene bundle's name (without the bundle extension)
    const char* caption;  // the lobby button's caption
    Series series;
    WindowShape window;
    int lines;         // pay lines scored and shown
    int bet;           // bet per bet level, in points
    const char* root;  // the game's root object, hidden while a community event runs

    constexpr int service_code() const { return session::service_code(row); }
    // The rows of the tallest reel.
    constexpr int rows() const {
        int n = 0;
        for (int r : window) n = r > n ? r : n;
        return n;
    }
};

inline constexpr int kGameCount = 42;

// clang-format off
inline constexpr std::array<GameEntry, kGameCount> kGames = {{
    // row module scene                 bundle                 caption                                 series          window        lines bet root
    { 0, "t01", "T01_QuilderBrane",   "t01_quilderbrane",   "QUILDER BRANE\n25 LINES, 25 BET",   Series::Second, kWindow5x3,   25, 25, "T01_QUILDER_BRANE"},
    { 1, "t02", "T02_AskevoTrundil",  "t02_askevotrundil",  "ASKEVO TRUNDIL\n25 LINES, 25 BET",  Series::Second, kWindow5x3,   25, 25, "T02_ASKEVO_TRUNDIL"},
    { 2, "t03", "T03_OlmridgePavek",  "t03_olmridgepavek",  "OLMRIDGE PAVEK\n25 LINES, 25 BET",  Series::Second, kWindow5x3,   25, 25, "T03_OLMRIDGE_PAVEK"},
    { 3, "t04", "T04_FentikArdosk",   "t04_fentikardosk",   "FENTIK ARDOSK\n30 LINES, 30 BET",   Series::Second, kWindow5x3,   30, 30, "T04_FENTIK_ARDOSK"},
    { 4, "t05", "T05_SolvikRumaz",    "t05_solvikrumaz",    "SOLVIK RUMAZ\n25 LINES, 25 BET",    Series::Second, kWindow5x3,   25, 25, "T05_SOLVIK_RUMAZ"},
    { 5, "t06", "T06_JembraUllot",    "t06_jembraullot",    "JEMBRA ULLOT\n40 LINES, 40 BET",    Series::Second, kWindow5x4,   40, 40, "T06_JEMBRA_ULLOT"},
    { 6, "t07", "T07_TurvailNeske",   "t07_turvailneske",   "TURVAIL NESKE\n40 LINES, 40 BET",   Series::Second, kWindow5x4,   40, 40, "T07_TURVAIL_NESKE"},
    { 7, "t19", "T19_KellvorAmste",   "t19_kellvoramste",   "KELLVOR AMSTE\n25 LINES, 25 BET",   Series::Second, kWindow5x3,   25, 25, "T19_KELLVOR_AMSTE"},
    { 8, "t20", "T20_PirroDunve",     "t20_pirrodunve",     "PIRRO DUNVE\n25 LINES, 25 BET",     Series::Second, kWindow5x3,   25, 25, "T20_PIRRO_DUNVE"},
    { 9, "t21", "T21_EskalMorbin",    "t21_eskalmorbin",    "ESKAL MORBIN\n25 LINES, 25 BET",    Series::Second, kWindow5x3,   25, 25, "T21_ESKAL_MORBIN"},
    {10, "t22", "T22_LorwentIsko",    "t22_lorwentisko",    "LORWENT ISKO\n25 LINES, 25 BET",    Series::Second, kWindow5x3,   25, 25, "T22_LORWENT_ISKO"},
    {11, "t23", "T23_CadrimUlvo",     "t23_cadrimulvo",     "CADRIM ULVO\n40 LINES, 40 BET",     Series::Second, kWindow5x4,   40, 40, "T23_CADRIM_ULVO"},
    {12, "t11", "T11_ZimmetOrkavi",   "t11_zimmetorkavi",   "ZIMMET ORKAVI\n40 LINES, 40 BET",   Series::Second, kWindow5x4,   40, 40, "T11_ZIMMET_ORKAVI"},
    {13, "t13", "T13_YosselFrade",    "t13_yosselfrade",    "YOSSEL FRADE\n25 LINES, 25 BET",    Series::Second, kWindow5x3,   25, 25, "T13_YOSSEL_FRADE"},
    {14, "t14", "T14_MundricLevrak",  "t14_mundriclevrak",  "MUNDRIC LEVRAK\n30 LINES, 30 BET",  Series::Second, kWindow5x3,   30, 30, "T14_MUNDRIC_LEVRAK"},
    {15, "t15", "T15_TrekkoZulme",    "t15_trekkozulme",    "TREKKO ZULME\n30 LINES, 30 BET",    Series::Second, kWindow5x3,   30, 30, "T15_TREKKO_ZULME"},
    {16, "t16", "T16_GrovinDessal",   "t16_grovindessal",   "GROVIN DESSAL\n30 LINES, 30 BET",   Series::Second, kWindow5x3,   30, 30, "T16_GROVIN_DESSAL"},
    {17, "t17", "T17_HobrikVante",    "t17_hobrikvante",    "HOBRIK VANTE\n25 LINES, 25 BET",    Series::Second, kWindow5x3,   25, 25, "T17_HOBRIK_VANTE"},
    {18, "t08", "T08_WendroPalisk",   "t08_wendropalisk",   "WENDRO PALISK\n50 LINES, 50 BET",   Series::Second, kWindow34443, 50, 50, "T08_WENDRO_PALISK"},
    {19, "t09", "T09_NuvrikSothem",   "t09_nuvriksothem",   "NUVRIK SOTHEM\n50 LINES, 50 BET",   Series::Second, kWindow33444, 50, 50, "T09_NUVRIK_SOTHEM"},
    {20, "t10", "T10_DarvellKimo",    "t10_darvellkimo",    "DARVELL KIMO\n40 LINES, 40 BET",    Series::Second, kWindow5x4,   40, 40, "T10_DARVELL_KIMO"},
    {21, "t12", "T12_BavlowTrimbe",   "t12_bavlowtrimbe",   "BAVLOW TRIMBE\n50 LINES, 50 BET",   Series::Second, kWindow33444, 50, 50, "T12_BAVLOW_TRIMBE"},
    {22, "t18", "T18_OlmridgePavek2", "t18_olmridgepavek2", "OLMRIDGE PAVEK2\n50 LINES, 50 BET", Series::Second, kWindow34443, 50, 50, "T18_OLMRIDGE_PAVEK2"},
    {23, "t24", "T24_SorbenTakki",    "t24_sorbentakki",    "SORBEN TAKKI\n1 LINE, 30 BET",      Series::Second, kWindow5x3,    1, 30, "T24_SORBEN_TAKKI"},
    {24, "g01", "G01_BravikSolune",   "g01_braviksolune",   "BRAVIK SOLUNE\n30 LINES, 30 BET",   Series::First,  kWindow5x3,   30, 30, "G01_BRAVIK_SOLUNE"},
    {25, "g02", "G02_TambroVeskor",   "g02_tambroveskor",   "TAMBRO VESKOR\n30 LINES, 30 BET",   Series::First,  kWindow5x3,   30, 30, "G02_TAMBRO_VESKOR"},
    {26, "g03", "G03_OrlavPexim",     "g03_orlavpexim",     "GUSTRA NOLE\n30 LINES, 30 BET",     Series::First,  kWindow5x3,   30, 30, "G03_ORLAV_PEXIM"},
    {27, "g04", "G04_CubrilHaskov",   "g04_cubrilhaskov",   "CUBRIL HASKOV\n30 LINES, 30 BET",   Series::First,  kWindow5x3,   30, 30, "G04_CUBRIL_HASKOV"},
    {28, "g05", "G05_NivroTalmek",    "g05_nivrotalmek",    "NIVRO TALMEK\n30 LINES, 30 BET",    Series::First,  kWindow5x3,   30, 30, "G05_NIVRO_TALMEK"},
    {29, "g06", "G06_WundalFeristo",  "g06_wundalferisto",  "KOBBLE ITHRA\n30 LINES, 30 BET",    Series::First,  kWindow5x3,   30, 30, "G06_WUNDAL_FERISTO"},
    {30, "g07", "G07_QuarnZib",       "g07_quarnzib",       "QUARN ZIB\n30 LINES, 30 BET",       Series::First,  kWindow5x3,   30, 30, "G07_QUARN_ZIB"},
    {31, "g08", "G08_MirventOskal",   "g08_mirventoskal",   "MIRVENT OSKAL\n30 LINES, 30 BET",   Series::First,  kWindow5x3,   30, 30, "G08_MIRVENT_OSKAL"},
    {32, "g09", "G09_LuthraBems",     "g09_luthrabems",     "LUTHRA BEMS\n30 LINES, 30 BET",     Series::First,  kWindow5x3,   30, 30, "G09_LUTHRA_BEMS"},
    {33, "g10", "G10_SkorvaLindab",   "g10_skorvalindab",   "SKORVA LINDAB\n40 LINES, 40 BET",   Series::First,  kWindow5x4,   40, 40, "G10_SKORVA_LINDAB"},
    {34, "g11", "G11_PelmirAnthove",  "g11_pelmiranthove",  "PELMIR ANTHOVE\n40 LINES, 40 BET",  Series::First,  kWindow5x4,   40, 40, "G11_PELMIR_ANTHOVE"},
    {35, "g12", "G12_VarutenDrask",   "g12_varutendrask",   "VARUTEN DRASK\n40 LINES, 40 BET",   Series::First,  kWindow5x4,   40, 40, "G12_VARUTEN_DRASK"},
    {36, "g13", "G13_FlindorKaprin",  "g13_flindorkaprin",  "ZANTIL MORU\n40 LINES, 40 BET",     Series::First,  kWindow5x4,   40, 40, "G13_FLINDOR_KAPRIN"},
    {37, "g14", "G14_ProbekUlvan",    "g14_probekulvan",    "GRUSSEL WIML\n40 LINES, 40 BET",    Series::First,  kWindow5x4,   40, 40, "G14_PROBEK_ULVAN"},
    {38, "g15", "G15_HarmoviKestil",  "g15_harmovikestil",  "HARMOVI KESTIL\n40 LINES, 40 BET",  Series::First,  kWindow5x4,   40, 40, "G15_HARMOVI_KESTIL"},
    {39, "g16", "G16_BorvinTelka",    "g16_borvintelka",    "BORVIN TELKA\n40 LINES, 40 BET",    Series::First,  kWindow5x4,   40, 40, "G16_BORVIN_TELKA"},
    {40, "g17", "G17_DovraFando",     "g17_dovrafando",     "DOVRA FANDO\n40 LINES, 40 BET",     Series::First,  kWindow5x4,   40, 40, "G17_DOVRA_FANDO"},
    {41, "g18", "G18_MelkinRasp",     "g18_melkinrasp",     "MELKIN RASP\n40 LINES, 40 BET",     Series::First,  kWindow5x4,   40, 40, "G18_MELKIN_RASP"},
}};
// clang-format on

// The game of a lobby row, or nullptr for a row outside 0 to 41.
constexpr const GameEntry* game_at(int row) {
    if (row < 0 || row >= kGameCount) return nullptr;
    return &kGames[static_cast<size_t>(row)];
}

// The game of a service code, or nullptr when no row has it.
constexpr const GameEntry* game_of_service(int code) { return game_at(code - kFirstServiceCode); }

// The game of a module ("g01", "t24"), or nullptr when no row plays it.
constexpr const GameEntry* game_of_module(std::string_view module) {
    for (const GameEntry& g : kGames)
        if (module == g.module) return &g;
    return nullptr;
}

namespace detail {
constexpr bool rows_in_order() {
    for (int i = 0; i < kGameCount; ++i)
        if (kGames[static_cast<size_t>(i)].row != i) return false;
    return true;
}
}  // namespace detail
// A row written out of place would shift every later game's service code.
static_assert(detail::rows_in_order(), "catalogue rows must run 0 to 41 in order");

}  // namespace session
