#pragma once

#include "platform/tween/Tween.h"

// Tweens and callbacks on one time line, made by Tweens::NewSequence. It takes over the tweens put into it: they are
// then controlled only through the sequence, which killing by target finds once it is given a target of its own.
// It dies with any of their targets. Its Incremental loops play as Restart ones.
class Sequence : public Tween {
public:
    using Tween::Tween;

    // After everything so far.
    Sequence Append(const Tween& tween) const;
    // Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float atSeconds, Action callback) const;
};
