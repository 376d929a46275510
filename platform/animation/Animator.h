#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimationState.h"
#include "platform/engine.h"

struct AnimatorState {
    AnimationClip Clip;  // its name is the state's, and that of the trigger that leads to it from any state
    bool Loop = false;
    std::string Next;  // the state that follows by itself, if any
};

// An animation controller: named states whose clips move, turn, scale and fade scene objects, on scaled time.
// Whenever it is enabled it starts in its first state.
class Animator final : public Component {
public:
    Animator();

    // The same number for the same name, in every run.
    static int StateId(std::string_view name);

    void SetStates(std::vector<AnimatorState> value);
    // Lets the tracks of `part` drive `target`, relative to how it stands now. Alpha goes to its canvas group, or else
    // to its graphic or sprite renderer.
    void Bind(std::string part, Transform& target);

    // Switches at once, from the state's beginning. An unknown state is an error line and changes nothing.
    void Play(std::string_view state);
    void Play(int stateId);
    // A set trigger is taken at the next update, unless it is reset before.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Empty while it has none.
    std::string CurrentState() const;
    Event<const AnimationEvent&>& OnEvent() { return playback.OnEvent(); }
    // Runs the handler whenever a clip passes an event of that name, as an event bound in the content does.
    void BindEvent(std::string name, Delegate<> handler);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Binding {
        std::string Part;
        Ref<Transform> Target;
        Vector3 Position, Angles, Scale;
    };

    const AnimatorState* Find(int stateId) const;
    void PlayFirstState();
    void Enter(const AnimatorState& state);
    void QueueNextState();
    void ApplyPose() const;
    static void Apply(const Binding& binding, AnimatedProperty property, const PartPose& pose);

    std::vector<AnimatorState> states;
    std::vector<Binding> bindings;
    std::vector<std::string> triggers;
    std::vector<std::pair<std::string, Delegate<>>> namedEvents;
    AnimationState playback;
    const AnimationClip* entered = nullptr;  // the clip whose follower has been queued
};
