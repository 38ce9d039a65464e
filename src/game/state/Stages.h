#pragma once
// The stages by number: the ones that play by rules of their own, and the unlock graph. Code that treats a
// stage differently names it here, so a stage's number is written once.
#include <array>
#include <cstddef>

namespace stages {

inline constexpr int kCount = 13;  // stage records in the save file, 0 to 12

// Parts move the repair picture on; the strip shows progress as a percentage.
inline constexpr int kRepair = 7;
// The boss fight: the camera stays put, and its end chat is the game's last.
inline constexpr int kBoss = 8;
// The dog mini-game: its clock, not a tap, ends it, and its best run is kept on the save file.
inline constexpr int kDog = 10;
// The garden: the sunflowers' suns count as parts without a flag.
inline constexpr int kGarden = 12;
inline constexpr int kGardenSuns = 10;

// The part pop-up each stage shows, as an index into its GameManager's partShows; a stage past the end
// shows the first.
inline constexpr std::size_t kPartPopUpCount = 6;
inline constexpr std::array<std::size_t, kCount> kPartPopUpOfStage{0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5};
static_assert([] {
    for (std::size_t popUp : kPartPopUpOfStage)
        if (popUp >= kPartPopUpCount) return false;
    return true;
}());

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
                                                      {2, kDog, true},
                                                      {3, 4, false},
                                                      {3, 11, false},
                                                      {4, 5, false},
                                                      {5, 6, false},
                                                      {5, 9, false},
                                                      {6, kRepair, true},
                                                      {kRepair, kBoss, true}}};

// A side stage branches off the main line 0, 1, 2, ... instead of following the stage it unlocks from.
constexpr bool opensSideStage(const Unlock& u) { return u.opens != u.cleared + 1; }

}  // namespace stages
