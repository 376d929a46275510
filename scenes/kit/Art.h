#pragma once

// A picture of content/ui/. One with borders is sliced: its corners keep their size and the rest stretches. One with
// side borders only stretches sideways, and its ends grow with its height.
struct Art {
    const char* name = nullptr;
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

namespace Arts {

// Surfaces.
inline constexpr Art Panel{"panel", 76, 100, 76, 76};
inline constexpr Art PanelInset{"panel_inset", 48, 48, 48, 48};  // a well inside a panel
inline constexpr Art Card{"card", 40, 48, 40, 40};
inline constexpr Art PhotoFrame{"photo_frame", 24, 32, 24, 24};
inline constexpr Art Pill{"pill", 42, 0, 42, 0};
inline constexpr Art Ribbon{"ribbon", 114, 0, 114, 0};
inline constexpr Art BarTrack{"bar_track", 30, 0, 30, 0};
inline constexpr Art BarFill{"bar_fill", 22, 0, 22, 0};
// A filled picture is not sliced, so a fill by amount is drawn at its full length.
inline constexpr Art BarFillLong{"bar_fill_long"};
inline constexpr Art Badge{"badge"};

// Button faces.
inline constexpr Art ButtonGreen{"button_green", 50, 66, 50, 50};
inline constexpr Art ButtonOrange{"button_orange", 50, 66, 50, 50};
inline constexpr Art ButtonBlue{"button_blue", 50, 66, 50, 50};
inline constexpr Art ButtonRed{"button_red", 50, 66, 50, 50};
inline constexpr Art ButtonCream{"button_cream", 50, 66, 50, 50};

// White shapes, to be tinted.
inline constexpr Art Rounded{"rounded", 34, 34, 34, 34};
inline constexpr Art PillPlain{"pill_plain", 33, 0, 33, 0};
inline constexpr Art Circle{"circle"};
inline constexpr Art Glow{"glow"};
inline constexpr Art Rays{"rays"};
inline constexpr Art Sparkle{"sparkle"};
inline constexpr Art Confetti{"confetti"};
inline constexpr Art Cloud{"cloud"};
inline constexpr Art Bubble{"bubble"};  // a speech bubble, its tail at the lower left
inline constexpr Art Heart{"heart"};
inline constexpr Art HeartEmpty{"heart_empty"};
inline constexpr Art Pattern{"pattern"};  // tiles

// Icons, square.
inline constexpr Art Advert{"advert"};
inline constexpr Art Camera{"camera"};
inline constexpr Art Check{"check"};
inline constexpr Art Clock{"clock"};
inline constexpr Art Close{"close"};
inline constexpr Art Coin{"coin"};
inline constexpr Art Cross{"cross"};
inline constexpr Art Crown{"crown"};
inline constexpr Art DailyLogin{"daily_login"};
inline constexpr Art DailyQuest{"daily_quest"};
inline constexpr Art DailyReward{"daily_reward"};
inline constexpr Art Download{"download"};
inline constexpr Art Experience{"experience"};
inline constexpr Art HeartBroken{"heart_broken"};
inline constexpr Art Hint{"hint"};
inline constexpr Art Home{"home"};
inline constexpr Art Lock{"lock"};
inline constexpr Art LuckySpin{"lucky_spin"};
inline constexpr Art Music{"music"};
inline constexpr Art NoNetwork{"no_network"};
inline constexpr Art Play{"play"};
inline constexpr Art Profile{"profile"};
inline constexpr Art Restart{"restart"};
inline constexpr Art Settings{"settings"};
inline constexpr Art Share{"share"};
inline constexpr Art Sound{"sound"};
inline constexpr Art Star{"star"};
inline constexpr Art Ticket{"ticket"};
inline constexpr Art Vibration{"vibration"};

// Symbols that a speech bubble says.
inline constexpr Art SayHeart{"say_heart"};
inline constexpr Art SayStar{"say_star"};
inline constexpr Art SayNote{"say_note"};
inline constexpr Art SaySmile{"say_smile"};
inline constexpr Art SayWow{"say_wow"};

// Illustrations.
inline constexpr Art Logo{"logo"};
inline constexpr Art Arrow{"arrow"};                   // points down
inline constexpr Art Pointer{"pointer"};               // 72 x 80, points down
inline constexpr Art Hand{"hand"};                     // 160 x 200, finger tip at pivot (0.39, 0.97)
inline constexpr Art TweezersFront{"tweezers_front"};  // 140 x 420, tip at pivot (0.5, 0.985)
inline constexpr Art TweezersBack{"tweezers_back"};

}  // namespace Arts
