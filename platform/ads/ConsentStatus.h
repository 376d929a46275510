#pragma once

// What the player said in the consent flow. Unknown counts as no.
enum class ConsentStatus { Unknown, Granted, Denied };
