#include "play/sticker/StickerAnim.h"

void StickerAnim::Init(SkeletonDataPtr animationDataAsset) {
    GetTransform().SetLocalPosition({});
    // A reused copy comes from another sticker, with the scale that it had in the world there.
    GetTransform().SetLocalScale(Vector3::One());
    animationPlayer->SetData(std::move(animationDataAsset));
    animationPlayer->State().SetAnimation(0, AnimationName, true);
}
