#pragma once

// The timer behind a countdown label, which is rewritten now and then rather than every frame.
class CountdownTicker {
public:
    // Due at once, as when its view is enabled.
    void Reset() { deltaTime = -1; }
    // Counts the frame down; true when the label is due, and then the caller restarts the timer.
    bool Tick(double frameSeconds) {
        if (deltaTime <= 0) return true;
        deltaTime -= frameSeconds;
        return false;
    }
    void Restart(double seconds) { deltaTime = seconds; }

private:
    double deltaTime = -1;
};
