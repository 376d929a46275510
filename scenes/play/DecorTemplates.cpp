/*
 * Builds the tappable and moving decor pieces as prefabs made in code. Each builder creates a root
 * object with an Env, hangs the renderers, canvas or particles on it, and points the behaviour
 * component at them before returning the Env. The bubble and the heart also get animator states
 * from a table. The track targets in those tables ("face", "fill") and the event name must match
 * what the builder binds on the Animator. DecorTemplates pairs each builder with the name that
 * rooms ask for.
 */
#include "scenes/play/DecorTemplates.h"

#include "platform/animation.h"
#include "play/decor/Cloud.h"
#include "play/decor/Comment.h"
#include "play/decor/Like.h"
#include "play/decor/SimulateParticle.h"
#include "play/room/Env.h"
#include "scenes/AddChild.h"
#include "scenes/kit.h"

namespace {

using BoardDecor::Comment;
using BoardDecor::Like;
using enum AnimatedProperty;

// What can be tapped stands over the stickers, under the board's effects.
constexpr int TappableOrder = Style::SortingOrder::BoardEffects - 1;
// Used for both the canvas and the picture on it. At 100 canvas units to the world unit the bubble
// is 2 by 1.7 units on the board.
constexpr Vector2 BubbleSize{200, 170};
constexpr Vector2 HeartSize{128, 128};
constexpr Vector2 SparkleArea{2.6f, 1.4f};
// Shared by the clips that raise the event and the BindEvent call that listens for it, so the two
// cannot drift apart.
constexpr const char* AnimEnd = "OnAnimComplete";

Env& AddEnv(Transform* parent, std::string name) {
    return SceneObject::Create(std::move(name), parent).AddComponent<Env>();
}

// The target is fixed to "face", which BuildComment binds to the bubble and BuildLike to the empty
// heart.
AnimationTrack Track(AnimatedProperty property, std::vector<AnimationKey> keys) {
    return {"face", property, std::move(keys)};
}

// The sprite renderer sits on the Env's own object, and only the cloud takes its sorting order
// from the caller.
Env& BuildCloud(Transform* parent, int decorOrder) {
    Env& env = AddEnv(parent, "Cloud");
    env.spriteRenderer = &env.Object().AddComponent<SpriteRenderer>();
    env.spriteRenderer->SetSortingOrder(decorOrder);
    auto& cloud = env.Object().AddComponent<BoardDecor::Cloud>();
    cloud._transform = &env.GetTransform();
    // Past the screen's sides, so that it comes round again out of sight.
    cloud.x = 6.5f;
    cloud.speedRange = {0.12f, 0.3f};
    cloud.floatAmplitude = 0.06f;
    cloud.floatFrequency = 0.6f;
    return env;
}

// Each pop lasts 0.45 seconds and then falls back to Idle. Its tracks must end at the resting
// values (scale 1, rotation 0, Y 0), because Idle animates Y alone, starting from 0, and has no
// track to undo a leftover scale or turn. A change of the clip length means moving the last keys
// too.
std::vector<AnimatorState> BubbleStates() {
    const auto pop = [](const char* name, std::vector<AnimationTrack> tracks) {
        return AnimatorState{.Clip = {name, 0.45f, std::move(tracks)}, .Next = "Idle"};
    };
    return {
        {.Clip = {"Idle", 2.4f, {Track(Y, {{0, 0}, {1.2f, 8}, {2.4f, 0}})}}, .Loop = true},
        pop("Comment",
            {Track(ScaleX, {{0, 1}, {0.15f, 1.25f}, {0.45f, 1}}), Track(ScaleY, {{0, 1}, {0.15f, 1.25f}, {0.45f, 1}})}),
        pop("Comment1", {Track(Rotation, {{0, 0}, {0.1f, 12}, {0.25f, -10}, {0.45f, 0}})}),
        pop("Comment2", {Track(Y, {{0, 0}, {0.18f, 30}, {0.45f, 0}})}),
        pop("Comment3", {Track(ScaleX, {{0, 1}, {0.15f, 1.2f}, {0.3f, 0.92f}, {0.45f, 1}}),
                         Track(ScaleY, {{0, 1}, {0.15f, 0.85f}, {0.3f, 1.1f}, {0.45f, 1}})}),
    };
}

Env& BuildComment(Transform* parent) {
    Env& env = AddEnv(parent, "Comment");
    Canvas& canvas = Kit::AddWorldCanvas(&env.GetTransform(), "Canvas", TappableOrder, BubbleSize);
    Image& bubble = Kit::AddImage(canvas, Arts::Bubble, Kit::At({}, BubbleSize));
    // Kit pictures ignore pointers by default, so without this the button on the bubble would get
    // no taps.
    bubble.SetRaycastTarget(true);
    auto& comment = bubble.Object().AddComponent<Comment>();
    comment.textImage = &Kit::AddImage(bubble, Arts::SayHeart, Kit::At({0, 14}, 0.0f));
    // The placement above gives only a position with zero size; the size comes from the sprite
    // here.
    comment.textImage->SetNativeSize();
    for (const Art& symbol : {Arts::SayHeart, Arts::SayStar, Arts::SayNote, Arts::SaySmile, Arts::SayWow}) {
        comment.textSprites.push_back(Kit::SpriteOf(symbol));
    }
    comment.animator = &bubble.Object().AddComponent<Animator>();
    comment.animator->Bind("face", bubble.GetTransform());
    comment.animator->SetStates(BubbleStates());
    bubble.Object().AddComponent<Button>().OnClick().Bind({&comment, &Comment::OnClick});
    return env;
}

// Idle and Liked are resting states that hold the red heart's alpha at 0 and at 1 with a single
// key. Like and Dislike lead from one to the other, and both raise AnimEnd at 0.5 seconds, which
// is their full length.
std::vector<AnimatorState> HeartStates() {
    const auto fill = [](std::vector<AnimationKey> keys) { return AnimationTrack{"fill", Alpha, std::move(keys)}; };
    // A peak above 1 swells the heart and one below 1 shrinks it: 1.35 grows it by a third at 0.18
    // seconds, 0.85 dips it, and both are back at 1 by 0.5.
    const auto beat = [](float peak) {
        return std::vector{Track(ScaleX, {{0, 1}, {0.18f, peak}, {0.5f, 1}}),
                           Track(ScaleY, {{0, 1}, {0.18f, peak}, {0.5f, 1}})};
    };
    std::vector<AnimationTrack> like = beat(1.35f);
    like.push_back(fill({{0, 0}, {0.18f, 1}}));
    std::vector<AnimationTrack> dislike = beat(0.85f);
    dislike.push_back(fill({{0, 1}, {0.3f, 0}}));
    return {
        {.Clip = {"Idle", 1, {fill({{0, 0}})}}, .Loop = true},
        {.Clip = {"Like", 0.5f, std::move(like), {{AnimEnd, 0.5f}}}, .Next = "Liked"},
        {.Clip = {"Liked", 1, {fill({{0, 1}})}}, .Loop = true},
        {.Clip = {"Dislike", 0.5f, std::move(dislike), {{AnimEnd, 0.5f}}}, .Next = "Idle"},
    };
}

Env& BuildLike(Transform* parent) {
    Env& env = AddEnv(parent, "Like");
    Canvas& canvas = Kit::AddWorldCanvas(&env.GetTransform(), "Canvas", TappableOrder, HeartSize);
    Image& heart = Kit::AddImage(canvas, Arts::HeartEmpty, Kit::At({}, HeartSize));
    heart.SetRaycastTarget(true);
    // The red heart is a child of the empty one, so the beat scales both together. It does not
    // catch pointers, so taps reach the button on the empty heart beneath.
    Image& filled = Kit::AddImage(heart, Arts::Heart, Kit::Stretch(), Style::Red);
    auto& like = heart.Object().AddComponent<Like>();
    like.button = &heart.Object().AddComponent<Button>();
    like.button->OnClick().Bind({&like, &Like::OnClick});
    like.animator = &heart.Object().AddComponent<Animator>();
    like.animator->Bind("face", heart.GetTransform());
    like.animator->Bind("fill", filled.GetTransform());
    like.animator->SetStates(HeartStates());
    like.animator->BindEvent(AnimEnd, {&like, &Like::OnAnimComplete});
    return env;
}

Env& BuildSparkles(Transform* parent) {
    Env& env = AddEnv(parent, "Sparkles");
    auto& sparkles = AddChild<ParticleSystem>(env, "Particles");
    sparkles.Settings() = ParticleLooks::Twinkles(ParticleLooks::InWorld, SparkleArea);
    // The assignment above replaces all the settings, so this switch has to come after it.
    sparkles.Settings().PlayOnEnable = false;
    sparkles.SetSortingOrder(TappableOrder);
    auto& warm = env.Object().AddComponent<BoardDecor::SimulateParticle>();
    warm.ps = &sparkles;
    warm.simulationTime = 1.5f;
    return env;
}

}  // namespace

// The order is captured by value, since the prefabs outlive this call. The other builders need no
// capture because they draw at TappableOrder.
std::vector<Prefab<Env>> DecorTemplates(int decorOrder) {
    return {
        {"Cloud", [decorOrder](Transform* parent) -> Env& { return BuildCloud(parent, decorOrder); }},
        {"Comment", BuildComment},
        {"Like", BuildLike},
        {"Sparkles", BuildSparkles},
    };
}
