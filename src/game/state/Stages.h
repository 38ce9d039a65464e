#pragma once
// The stages by number: what makes each one play by rules of its own (a row per stage), and the unlock
// graph. Code that treats a stage differently reads its row, so adding or changing a stage is one row.
#include <array>
#include <cstddef>
#include <string_view>

namespace stages {

inline constexpr int kCount = 13;  // stage records in the save file, 0 to 12

// The pop-up a found part shows, one template each.
enum class PartPopUp : std::size_t { Part, Star, Cat, Dog, MagicStar, Sun };
inline constexpr std::array<std::string_view, 6> kPartPopUpTemplates{
    "Prefabs/Common_target/GetPartShow",      "Prefabs/Common_target/GetStarShow",
    "Prefabs/Common_target/GetCatShow",       "Prefabs/Common_target/GetDogShow",
    "Prefabs/Common_target/GetMagicStarShow", "Prefabs/Common_target/GetSunShow"};

// The sunflower's suns: each counts as a part, without a flag of its own.
inline constexpr int kGardenSuns = 10;

struct Rules {
    PartPopUp partPopUp = PartPopUp::Part;
    // Parts move the repair picture on, and the strip shows progress as a percentage.
    bool repairPicture = false;
    // The camera stays put: no drag, glide or pinch.
    bool fixedCamera = false;
    // Its end chat is the game's last and shows the ending picture.
    bool endsTheGame = false;
    // The dog mini-game: the banner's closing starts the run and its clock, never a tap, ends it; finds play
    // the run's own effect; the end opens the result panel and keeps the best run on the save file.
    bool timedRun = false;
    // The garden: its growth is kept on the save file and set up from it on entry.
    bool garden = false;
    // Parts that no item's flag records (the hint cannot point at them).
    int extraParts = 0;
};

inline constexpr std::array<Rules, kCount> kRules{{
    /* 0 */ {},
    /* 1 */ {},
    /* 2 */ {},
    /* 3 */ {},
    /* 4 */ {},
    /* 5 */ {},
    /* 6 */ {},
    /* 7 */ {.partPopUp = PartPopUp::Star, .repairPicture = true},
    /* 8 */ {.partPopUp = PartPopUp::Star, .fixedCamera = true, .endsTheGame = true},
    /* 9 */ {.partPopUp = PartPopUp::Cat},
    /* 10 */ {.partPopUp = PartPopUp::Dog, .timedRun = true},
    /* 11 */ {.partPopUp = PartPopUp::MagicStar},
    /* 12 */ {.partPopUp = PartPopUp::Sun, .garden = true, .extraParts = kGardenSuns},
}};

// A number outside the table (no stage in play) plays by the plain rules.
inline constexpr Rules kPlainRules{};
constexpr const Rules& rulesOf(int stage) {
    return stage >= 0 && stage < kCount ? kRules[static_cast<std::size_t>(stage)] : kPlainRules;
}

constexpr std::size_t indexOf(PartPopUp popUp) { return static_cast<std::size_t>(popUp); }
static_assert([] {
    for (const Rules& r : kRules)
        if (indexOf(r.partPopUp) >= kPartPopUpTemplates.size()) return false;
    return true;
}());

// The garden's number. The save has one growth state, so there is one garden; builds before it was added
// wrote this many records.
inline constexpr int kGarden = [] {
    int found = -1;
    for (int s = 0; s < kCount; ++s)
        if (kRules[static_cast<std::size_t>(s)].garden) found = found == -1 ? s : -2;
    return found;
}();
static_assert(kGarden >= 0, "exactly one stage is the garden");

// Open and free (no ad to watch) on a first run.
inline constexpr std::array<int, 3> kOpenFromStart{0, 1, kGarden};

// What a clear sets in the record of another stage; a clear never locks anything.
struct Unlock {
    int cleared;
    int opens;
    bool withoutAd;  // also marks the ad as watched, so the stage plays without one
};
inline constexpr std::array<Unlock, 11> kUnlockGraph{{{0, 1, false},
                                                      {1, 2, false},
                                                      {2, 3, false},
                                                      {2, 10, true},
                                                      {3, 4, false},
                                                      {3, 11, false},
                                                      {4, 5, false},
                                                      {5, 6, false},
                                                      {5, 9, false},
                                                      {6, 7, true},
                                                      {7, 8, true}}};

// A side stage branches off the main line 0, 1, 2, ... instead of following the stage it unlocks from.
constexpr bool opensSideStage(const Unlock& u) { return u.opens != u.cleared + 1; }

}  // namespace stages
