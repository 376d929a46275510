#pragma once

// Why an attempt failed. The analytics send it by name.
enum class LoseType { out_of_time, kill_app, back_home };
