#pragma once
// The names the scenes are registered under: every scene change and registration names its
// scene through these.

namespace mochi::scenes {

inline constexpr char kSplash[] = "Splash";
inline constexpr char kHome[] = "TalkingScene";
/// The advertising transition every scene change passes through.
inline constexpr char kAds[] = "AdsScene";
inline constexpr char kMusic[] = "Mochi_Music";
inline constexpr char kDance[] = "Mochi_Dance";
inline constexpr char kPhoto[] = "Mochi_Photo";
inline constexpr char kPostcards[] = "Mochi_Postcards";
inline constexpr char kDrop[] = "Game_Drop";
inline constexpr char kHearts[] = "Game_Hearts";
inline constexpr char kPuzzle[] = "Game_Puzzle";

}  // namespace mochi::scenes
