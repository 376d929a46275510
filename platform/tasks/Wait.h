#pragma once

#include <functional>

// Where in the frame a waiting coroutine is looked at.
enum class WakePoint {
    AfterUpdate,
    EndOfFrame,
    // At both, and straight after another coroutine has ended there.
    Join,
};

// When one suspended coroutine goes on.
struct Wake {
    WakePoint point = WakePoint::AfterUpdate;
    // Empty means at the first chance. AfterUpdate waits are never tested in the frame they began in.
    std::function<bool()> isDue;
};

// What a routine or a task can co_await. A wait holds no progress of its own, so one can serve many coroutines.
class Wait {
public:
    virtual ~Wait() = default;
    // True lets the coroutine go on without suspending.
    virtual bool IsOver() const { return false; }
    virtual Wake Begin() const = 0;
};

class NextFrame final : public Wait {
public:
    Wake Begin() const override { return {}; }
};

// Resumes after this frame's drawing.
class WaitForEndOfFrame final : public Wait {
public:
    Wake Begin() const override { return {WakePoint::EndOfFrame}; }
};

// Resumes in the first later frame whose scaled time reaches its end.
class WaitForSeconds final : public Wait {
public:
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float Seconds() const { return seconds; }
    Wake Begin() const override;

private:
    float seconds;
};

// The same on the real clock, whatever the time scale.
class WaitForSecondsRealtime final : public Wait {
public:
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    Wake Begin() const override;

private:
    float seconds;
};

// Goes on at once if the condition holds, else tests it once per frame.
class WaitUntil : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    bool IsOver() const override { return condition(); }
    Wake Begin() const override { return {WakePoint::AfterUpdate, condition}; }

private:
    std::function<bool()> condition;
};

class WaitWhile final : public WaitUntil {
public:
    explicit WaitWhile(std::function<bool()> condition);
};
