#pragma once
// The photos folder's scenes: the photo booth "Mochi_Photo" and the postcard room
// "Mochi_Postcards", both opened from the home scene's game selector.

#include "host/core/fwd.h"

namespace mochi {

/// Registers "Mochi_Photo" and "Mochi_Postcards".
void RegisterPhotoScene(host::SceneManager& scenes);

void BuildPhotoScene(host::Engine& engine);
void BuildPostcardsScene(host::Engine& engine);

/// The booth's Mochi pictures, in the order previous/next step through them.
inline constexpr const char* kPhotoMochiPictures[] = {"photo_mochi_party", "photo_mochi_sunglasses",
                                                      "photo_mochi_wave", "photo_mochi_heart",
                                                      "photo_mochi_crown"};
/// The postcards, in the order the pager shows them.
inline constexpr const char* kPostcardPictures[] = {
    "postcard_spring",   "postcard_summer", "postcard_autumn", "postcard_winter",
    "postcard_birthday", "postcard_thanks", "postcard_friends"};

}  // namespace mochi
