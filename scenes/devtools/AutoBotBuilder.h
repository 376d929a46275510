#pragma once

class AutoBotManager;

// The automatic player's manager, as a root object. The setting "bot.on_start" brings the bot without F12.
AutoBotManager& BuildAutoBotManager();
