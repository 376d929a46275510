#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace {

constexpr float Overshoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

float Sine(float t) { return 1.0f - std::cos(t * Mathf::Pi / 2.0f); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10.0f * (t - 1.0f)); }
float Circ(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float Elastic(float t, float period) { return Expo(t) * std::cos((t - 1.0f) * 2.0f * Mathf::Pi / period); }
float Back(float t, float overshoot) { return t * t * ((overshoot + 1.0f) * t - overshoot); }

// Four parabolas, each a quarter as high as the next.
float Bounce(float t) {
    const float x = (1.0f - t) * 2.75f;
    if (x < 1.0f) return 1.0f - Quad(x);
    if (x < 2.0f) return 0.25f - Quad(x - 1.5f);
    if (x < 2.5f) return 0.0625f - Quad(x - 2.25f);
    return 0.015625f - Quad(x - 2.625f);
}

// A family's In shape, and the shape that its InOut ease plays forwards and then mirrored.
struct Family {
    float (*in)(float);
    float (*half)(float) = in;
};

// In the order of Ease.
constexpr Family Families[] = {
    {Sine},
    {Quad},
    {Cubic},
    {Quart},
    {Quint},
    {Expo},
    {Circ},
    {[](float t) { return Elastic(t, ElasticPeriod); }, [](float t) { return Elastic(t, ElasticPeriod * 1.5f); }},
    {[](float t) { return Back(t, Overshoot); }, [](float t) { return Back(t, Overshoot * 1.525f); }},
    {Bounce},
};

}  // namespace

float EvaluateEase(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0.0f || t >= 1.0f) return Mathf::Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const Family& family = Families[index / 3];
    switch (index % 3) {
        case 0: return family.in(t);
        case 1: return 1.0f - family.in(1.0f - t);
        default: return t < 0.5f ? family.half(2.0f * t) / 2.0f : 1.0f - family.half(2.0f - 2.0f * t) / 2.0f;
    }
}
