/*
 * Runs a state machine on a single track of an AnimationState and writes the resulting poses to
 * bound transforms. SetStates builds the playback's data from the states' clips and starts the
 * first one. Each update takes the triggers, advances the playback, queues the follower if the
 * clip has changed, and then applies the pose. Play goes through Enter, which does the same switch
 * at once.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/graphics/Graphic.h"

namespace {

constexpr int Track = 0;

void SetAlpha(SceneObject& object, float alpha) {
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* graphic = object.GetComponent<Graphic>()) {
        graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
    } else if (auto* renderer = object.GetComponent<SpriteRenderer>()) {
        renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
    }
}

}  // namespace

int Animator::StateId(std::string_view name) {
    // FNV-1a.
    std::uint32_t hash = 2166136261u;
    // Going through unsigned char gives letters beyond ASCII the same number whether or not the
    // platform's char is signed.
    for (unsigned char letter : name) hash = (hash ^ letter) * 16777619u;
    return static_cast<int>(hash);
}

Animator::Animator() {
    playback.OnEvent().Add([this](const AnimationEvent& event) {
        // Goes over a copy, so a handler may bind further events.
        for (const auto& [name, handler] : std::vector(namedEvents)) {
            if (name == event.Name) handler();
        }
    });
}

void Animator::BindEvent(std::string name, Delegate<> handler) {
    namedEvents.emplace_back(std::move(name), std::move(handler));
}

void Animator::SetStates(std::vector<AnimatorState> value) {
    states = std::move(value);
    std::vector<AnimationClip> clips;
    for (const AnimatorState& state : states) clips.push_back(state.Clip);
    playback.Reset(SkeletonData::Create({}, std::move(clips)));
    PlayFirstState();
}

void Animator::Bind(std::string part, Transform& target) {
    // The position, angles and scale at this moment become the rest that each pose is added to or
    // multiplied with.
    bindings.push_back(
        {std::move(part), &target, target.LocalPosition(), target.LocalEulerAngles(), target.LocalScale()});
}

void Animator::Play(std::string_view state) {
    if (const AnimatorState* found = Find(StateId(state))) return Enter(*found);
    Log::Error(Format("{0} has no animator state \"{1}\"", Object().Name(), state));
}

void Animator::Play(int stateId) {
    if (const AnimatorState* found = Find(stateId)) return Enter(*found);
    Log::Error(Format("{0} has no animator state {1}", Object().Name(), stateId));
}

void Animator::SetTrigger(std::string_view name) {
    // A name is held once at most, and setting it again moves it behind the others.
    ResetTrigger(name);
    triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(triggers, name); }

std::string Animator::CurrentState() const {
    const AnimationClip* clip = playback.Current(Track);
    return clip ? clip->Name : "";
}

void Animator::OnEnable() { PlayFirstState(); }

void Animator::Update() {
    // The list is emptied before any state is entered. With several triggers each state is entered
    // in turn, so the last one set wins.
    for (const std::string& trigger : std::exchange(triggers, {})) Play(trigger);
    playback.Advance(Time::DeltaTime());
    // The playback has moved on to the follower by itself, which now needs a follower of its own.
    // Only one is queued at a time, so even a very long frame goes no further than one state
    // ahead.
    if (playback.Current(Track) != entered) QueueNextState();
    ApplyPose();
}

// The result points into `states` and does not outlive a call to SetStates.
const AnimatorState* Animator::Find(int stateId) const {
    const auto state = std::ranges::find(states, stateId, [](const auto& each) { return StateId(each.Clip.Name); });
    return state == states.end() ? nullptr : &*state;
}

void Animator::PlayFirstState() {
    // An animator enabled before it gets its states waits here for SetStates.
    if (!states.empty()) Enter(states.front());
}

void Animator::Enter(const AnimatorState& state) {
    // This also drops the follower queued for the state before, so QueueNextState has to come
    // after it.
    playback.SetAnimation(Track, state.Clip.Name, state.Loop);
    QueueNextState();
    // Shows the new state's first pose without waiting for the next update.
    ApplyPose();
}

void Animator::QueueNextState() {
    entered = playback.Current(Track);
    const AnimatorState* state = Find(StateId(CurrentState()));
    const AnimatorState* next = state ? Find(StateId(state->Next)) : nullptr;
    if (next) playback.AddAnimation(Track, next->Clip.Name, next->Loop);
}

// What any state animates is written in every state, so that it goes back to rest where a clip leaves it out.
void Animator::ApplyPose() const {
    for (const Binding& binding : bindings) {
        if (!binding.Target) continue;
        // Properties that the current clip leaves out keep the defaults of PartPose, which mean
        // rest.
        const PartPose pose = playback.PoseOf(binding.Part);
        for (const AnimatorState& state : states) {
            for (const AnimationTrack& track : state.Clip.Tracks) {
                if (track.Part == binding.Part) Apply(binding, track.Property, pose);
            }
        }
    }
}

void Animator::Apply(const Binding& binding, AnimatedProperty property, const PartPose& pose) {
    Transform& target = *binding.Target;
    switch (property) {
        case AnimatedProperty::X:
        // Either track writes both coordinates. A target bound at (100, 50) with X at 20 and no Y
        // track goes to (120, 50).
        case AnimatedProperty::Y: return target.SetLocalPosition(binding.Position + Vector3(pose.X, pose.Y));
        case AnimatedProperty::Rotation:
            return target.SetLocalEulerAngles(binding.Angles + Vector3(0, 0, pose.Rotation));
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
            return target.SetLocalScale(Vector3::Scale(binding.Scale, {pose.ScaleX, pose.ScaleY, 1}));
        // Unlike the other properties, alpha replaces what the target had: at rest it is 1, not
        // the value at binding.
        case AnimatedProperty::Alpha: return SetAlpha(target.Object(), pose.Alpha);
    }
}
