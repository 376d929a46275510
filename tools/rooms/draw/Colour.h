#pragma once

struct Colour {
    unsigned Rgb = 0;
    double Alpha = 1;

    bool operator==(const Colour&) const = default;
    // 0 is red, 1 green and 2 blue; the answer is in 0..255.
    constexpr unsigned Channel(int index) const { return Rgb >> (16 - 8 * index) & 0xff; }
    constexpr Colour Mixed(Colour other, double share) const {
        unsigned mixed = 0;
        for (int i = 0; i < 3; ++i) {
            mixed = mixed << 8 | static_cast<unsigned>(Channel(i) * (1 - share) + other.Channel(i) * share + 0.501);
        }
        return {mixed, Alpha};
    }
    // Tints go towards cream and shades towards plum, which keeps both warm.
    constexpr Colour Light(double share = 0.35) const { return Mixed({0xfffaf0}, share); }
    constexpr Colour Dark(double share = 0.2) const { return Mixed({0x5c3044}, share); }
    constexpr Colour Faded(double alpha) const { return {Rgb, alpha}; }
};

// The paint box. Every room picks a handful of these.
inline constexpr Colour Clear{0, 0}, Ink{0x54383c}, White{0xfffdf8}, Cream{0xfff1d6}, Sand{0xf3d9a6};
inline constexpr Colour Butter{0xffe28a}, Gold{0xf8bf4c}, Orange{0xf6974d}, Coral{0xf5826e}, Red{0xe25a52};
inline constexpr Colour Pink{0xfbbfc1}, Rose{0xee8fa6}, Plum{0x9868a6}, Lilac{0xc7b0e6};
inline constexpr Colour Night{0x343a6b}, Navy{0x4f6199}, Blue{0x68a6de}, Sky{0xb7e2f4}, Teal{0x4fb2aa};
inline constexpr Colour Mint{0xb0e4cb}, Lime{0xb6d872}, Green{0x76ba69}, Pine{0x468e6c};
inline constexpr Colour Wood{0xdfa669}, Clay{0xd97e57}, Walnut{0x9c6544};
inline constexpr Colour Stone{0xcfc6c0}, Steel{0xb2c0cc}, Slate{0x646b7e};
